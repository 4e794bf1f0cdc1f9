#pragma once

#include "framework/MonoBase.h"

namespace qingya {

/// Something with hit points. Death is a state, not an end: healing brings it back.
class Role : public MonoBase {
 public:
  int Hp() const { return hp; }
  int MaxHp() const { return maxHp; }
  bool IsDie() const { return hp <= 0; }

  /// Keeps the hit points between 0 and the maximum. A death is reported once.
  void SetHp(int value);

 protected:
  void InitHP(int value);
  virtual void OnHpChange() = 0;
  virtual void OnDie() = 0;

 private:
  int hp = 0;
  int maxHp = 0;
};

}  // namespace qingya
