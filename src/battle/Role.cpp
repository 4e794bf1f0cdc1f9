#include "battle/Role.h"

#include <algorithm>

namespace qingya {

void Role::InitHP(int value) {
  maxHp = value;
  SetHp(value);
}

void Role::SetHp(int value) {
  if (value <= 0 && IsDie()) return;
  hp = std::max(std::min(value, maxHp), 0);
  if (IsDie()) OnDie();
  OnHpChange();
}

}  // namespace qingya
