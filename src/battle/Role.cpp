#include "battle/Role.h"

#include <algorithm>

namespace qingya {

void Role::InitHP(int value) {
  // Never below one, since skills and the bar divide by it; a fighter without hit points still falls at once.
  maxHp = std::max(value, 1);
  SetHp(value);
}

void Role::SetHp(int value) {
  if (value <= 0 && IsDie()) return;
  hp = std::max(std::min(value, maxHp), 0);
  if (IsDie()) OnDie();
  OnHpChange();
}

}  // namespace qingya
