/*
 * Moves one tab round a ring of three places. Turn works out the new place and whether the tab
 * wrapped, and Move animates to it, so Turn has to come first.
 */
#include "growth/screens/UITalentToggle.h"

#include "framework/Panels.h"

namespace qingya {
namespace {

constexpr float kMoveSeconds = 0.25f;
constexpr float kLightSeconds = 0.5f;
constexpr float kSideScale = 0.65f;
constexpr float kBackScale = 0.45f;

}  // namespace

QINGYA_COMPONENT(UITalentToggle);

void UITalentToggle::Load(LayoutReader& in) {
  ToggleExt::Load(in);
  QINGYA_FIND(in, show);
}

void UITalentToggle::Init(int place, Callback<int> onAction) {
  targetPosIndex = place;
  InitIndex(place, std::move(onAction));
}

void UITalentToggle::Turn(int direction) {
  const int place = targetPosIndex + direction;
  // Adding kPlaces keeps the remainder from going negative: from 0 to the left, (-1 + 3) % 3 = 2;
  // from 2 to the right, 3 wraps to 0.
  targetPosIndex = (place + kPlaces) % kPlaces;
  isSmaller = targetPosIndex != place;
}

void UITalentToggle::Move(Vec2 position) {
  const bool isCentre = targetPosIndex == kCentre;
  // Earlier glides and fades are stopped so they do not compete with the new ones.
  Tweens::Kill(this);
  Tweens::Kill(show);
  Tweens::Move(this, position, kMoveSeconds);
  Tweens::Fade(show, isCentre ? 1 : 0, isCentre ? kLightSeconds : kMoveSeconds);
  if (isSmaller) {
    // A wrapping tab shrinks to 0.45 and grows back to 0.65 in two halves of 0.125 s, which
    // together match the glide and make it seem to pass behind.
    Tweens::Scale(this, kBackScale, kMoveSeconds / 2).OnComplete([this] {
      Tweens::Scale(this, kSideScale, kMoveSeconds / 2);
    });
  } else {
    Tweens::Scale(this, isCentre ? 1 : kSideScale, kMoveSeconds);
  }
}

}  // namespace qingya
