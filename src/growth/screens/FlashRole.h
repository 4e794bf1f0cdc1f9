#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "framework/MonoBase.h"

namespace qingya {

enum class FlashType { Idle, Hurt, Die, Move, Dodge, Junp, Fly, Fall, Rest, HurtRest, Happy };

/// The standing figure of the tribulation. Its layout says which of the skeleton's clips show each state.
class FlashAnim : public MonoBase {
 public:
  void SwitchAnimState(FlashType type);
  void PlayAnim(const std::string& animName, bool isLoop);
  void LookAt(bool isLeft);
  void Idle() { PlayAnim(idleName, true); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void PlayComplete(const std::string& animName);

  Ref<SkeletonGraphic> anim;
  std::vector<std::string> hurtName, moveName, restName, hurtRestName, dodgeName;
  std::string dieName, idleName, junpName, flyName, fallName, happyName;
};

/// Moves that figure along the ground; x = 0 is the middle of the summit.
class FlashRole : public MonoBase {
 public:
  void Standby() { Switch(FlashType::Idle); }
  void Hit() { Switch(FlashType::Hurt); }
  void Die() { Switch(FlashType::Die); }
  void Happy() { Switch(FlashType::Happy); }
  void Fly() { Switch(FlashType::Junp); }
  void Fall() { Switch(FlashType::Fall); }

  /// A short hop towards the middle.
  void Dodge();
  /// Runs to `targetX` on the other side of the middle; with 0, a random way in that direction.
  void MoveDodge(float targetX);
  void MoveOrigin();

  /// Empty until the figure has loaded.
  Ref<FlashAnim> flashAnim;

 private:
  float X() const { return GetNode().Position().x; }
  /// `distance` from here towards the middle, or to either side when standing on it.
  float Inward(float distance) const;
  void Switch(FlashType type);
  Tween GoTo(float x, FlashType gait, float seconds);
  void RunTo(float x, FlashType gait, FlashType arrival);
};

/// The lightning, which comes down from the left, from above or from the right.
class FlashEffectAnim : public MonoBase {
 public:
  void RanomPlay();
  void Left() { PlayAnim(*anim, leftName); }
  void Middle() { PlayAnim(*zhongAnim, middleName); }
  void Rigth() { PlayAnim(*anim, rightName); }
  void Load(LayoutReader& in) override;

 private:
  static void PlayAnim(SkeletonGraphic& bolt, const std::string& animName);

  Ref<SkeletonGraphic> anim, zhongAnim;
  std::string leftName, rightName, middleName;
};

}  // namespace qingya
