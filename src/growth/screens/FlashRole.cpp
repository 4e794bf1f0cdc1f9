/*
 * Plays the clips of a skeleton figure, moves it sideways and shows lightning. A move goes through
 * GoTo, which turns the figure, starts the clip of its gait and tweens x; RunTo adds a duration
 * that grows with the distance and a second clip on arrival. FlashRole passes states on to
 * FlashAnim, which looks up the clip names read from the layout. FlashEffectAnim works apart from
 * both.
 */
#include "growth/screens/FlashRole.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutReader.h"
#include "framework/RandomExtension.h"

namespace qingya {
namespace {

constexpr float kHopDistance = 100;
constexpr float kHopSeconds = 0.2f;
constexpr int kShortestRun = 250;
constexpr int kRunLimit = 300;
constexpr float kSecondsPerUnit = 0.0015f;

/// Clips of these names are drawn facing the other way.
bool IsTurningClip(const std::string& name) { return name == "act08" || name == "act03"; }

}  // namespace

QINGYA_COMPONENT(FlashAnim);
QINGYA_COMPONENT(FlashRole);
QINGYA_COMPONENT(FlashEffectAnim);

void FlashAnim::Load(LayoutReader& in) {
  in.Read("hurtName", hurtName);
  in.Read("moveName", moveName);
  in.Read("restName", restName);
  in.Read("hurtRestName", hurtRestName);
  in.Read("dodgeName", dodgeName);
  in.Read("dieName", dieName);
  in.Read("idleName", idleName);
  in.Read("junpName", junpName);
  in.Read("flyName", flyName);
  in.Read("fallName", fallName);
  in.Read("happyName", happyName);
  anim = GetNode().GetComponent<SkeletonGraphic>();
  if (!anim) in.Fail("a FlashAnim needs a SkeletonGraphic on its node");
}

void FlashAnim::OnCreate() { anim->onComplete.Add(Bind(this, &FlashAnim::PlayComplete)); }

void FlashAnim::SwitchAnimState(FlashType type) {
  using RandomExtension::PickOne;
  switch (type) {
    case FlashType::Idle: return Idle();
    // A state with a list of names picks one of them each time it is entered.
    case FlashType::Hurt: return PlayAnim(PickOne(hurtName), false);
    case FlashType::Die: return PlayAnim(dieName, false);
    case FlashType::Move: return PlayAnim(PickOne(moveName), true);
    case FlashType::Dodge: return PlayAnim(PickOne(dodgeName), false);
    case FlashType::Junp: return PlayAnim(junpName, false);
    case FlashType::Fly: return PlayAnim(flyName, false);
    case FlashType::Fall: return PlayAnim(fallName, false);
    case FlashType::Rest: return PlayAnim(PickOne(restName), false);
    case FlashType::HurtRest: return PlayAnim(PickOne(hurtRestName), false);
    case FlashType::Happy: return PlayAnim(happyName, false);
  }
}

void FlashAnim::PlayAnim(const std::string& animName, bool isLoop) {
  anim->SetAnimation(animName, isLoop);
  // Mirrors whatever scale is set, 1 to -1 or back, so LookAt has to run before the clip starts,
  // as in GoTo; afterwards it would undo this.
  if (IsTurningClip(animName)) LookAt(GetNode().Scale().x > 0);
}

void FlashAnim::LookAt(bool isLeft) { GetNode().SetScale({isLeft ? -1.f : 1.f, 1}); }

void FlashAnim::PlayComplete(const std::string& animName) {
  // The fly clip is started without a loop and begins again here when it ends.
  if (animName == flyName) PlayAnim(flyName, false);
}

void FlashRole::Dodge() {
  GoTo(Inward(kHopDistance), FlashType::Dodge, kHopSeconds).SetEase(Ease::InOutExpo);
}

void FlashRole::MoveDodge(float targetX) {
  // From x = 120 a targetX of 200 leads to -200, from x = -120 to 200.
  const float across = X() > 0 ? -targetX : targetX;
  RunTo(targetX != 0 ? across : Inward(static_cast<float>(Random::Range(kShortestRun, kRunLimit))),
        FlashType::Move, FlashType::Rest);
}

void FlashRole::MoveOrigin() {
  // From x = 200 the figure runs for 0.3 s; from x = 80 it plays the dodge clip for 0.12 s.
  RunTo(0, std::abs(X()) > kHopDistance ? FlashType::Move : FlashType::Dodge, FlashType::Idle);
}

float FlashRole::Inward(float distance) const {
  // Exactly on the middle there is no inward side, so chance decides.
  const bool goesLeft = X() != 0 ? X() > 0 : Random::Range(0, 2) == 1;
  return goesLeft ? X() - distance : X() + distance;
}

void FlashRole::Switch(FlashType type) {
  if (flashAnim) flashAnim->SwitchAnimState(type);
}

Tween FlashRole::GoTo(float x, FlashType gait, float seconds) {
  if (flashAnim) flashAnim->LookAt(x < X());
  Switch(gait);
  return Tweens::MoveX(this, x, seconds);
}

void FlashRole::RunTo(float x, FlashType gait, FlashType arrival) {
  // Keeps the speed constant: 300 units take 0.45 s. The move clip loops, so it is the arrival
  // state that ends it.
  GoTo(x, gait, std::abs(x - X()) * kSecondsPerUnit).SetEase(Ease::Linear).OnComplete([this, arrival] {
    Switch(arrival);
  });
}

void FlashEffectAnim::Load(LayoutReader& in) {
  QINGYA_FIND(in, anim, zhongAnim);
  in.Read("leftName", leftName);
  in.Read("rightName", rightName);
  in.Read("middleName", middleName);
}

void FlashEffectAnim::RanomPlay() {
  // Left, Middle and Rigth switch a skeleton on but none off, so without this the last strike
  // could stay visible on the other one.
  anim->SetActive(false);
  zhongAnim->SetActive(false);
  switch (Random::Range(0, 3)) {
    case 0: return Left();
    case 1: return Middle();
    default: return Rigth();
  }
}

void FlashEffectAnim::PlayAnim(SkeletonGraphic& bolt, const std::string& animName) {
  bolt.SetActive(true);
  bolt.SetAnimation(animName, false);
}

}  // namespace qingya
