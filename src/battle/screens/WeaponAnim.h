#pragma once

#include "engine/tween/Tween.h"
#include "framework/MonoBase.h"

namespace qingya {

/// The `WeaponType` of an `equip` row.
enum class WeaponMotion { Chop, Thrust, Whirl };

/// Flies the player's weapon, which hovers behind its owner, at the enemy and back. It strikes at the same
/// moment as the figure's attack clip.
class WeaponAnim : public MonoBase {
 public:
  /// A type that names no motion chops.
  void SetType(int type);
  void Attack();
  void Load(LayoutReader& in) override;

 protected:
  void OnStart() override;

 private:
  Ref<Node> hover;
  Vec2 restPosition;
  float restRotation = 0;
  /// Where the enemy's chest is.
  Vec2 aim;
  WeaponMotion motion = WeaponMotion::Chop;
  Tween flight;
};

}  // namespace qingya
