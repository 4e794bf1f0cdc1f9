/*
 * Moves the weapon through a wind-up, a strike, a short stay and the way home, with the poses
 * chosen by `motion`. The endless hovering runs on the separate node `hover`, so it does not
 * disturb the flight, which moves the component's own node.
 */
#include "battle/screens/WeaponAnim.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

constexpr float kWindUpSeconds = 0.17f;
// The blow lands 0.17 + 0.13 = 0.3 seconds after `Attack`.
constexpr float kStrikeSeconds = 0.13f;
constexpr float kLingerSeconds = 0.1f;
constexpr float kReturnSeconds = 0.35f;
constexpr float kHoverHeight = 14;
constexpr float kHoverSeconds = 1.1f;

/// The picture points up, so -90 degrees points at the enemy.
struct Pose {
  // Added to `aim`: with the aim at (300, 0), a chop winds up at (160, 220) and strikes at (230,
  // 0).
  Vec2 fromAim;
  float degrees;
};

struct Flight {
  Pose windUp;
  Pose strike;
};

/// By `WeaponMotion`.
constexpr Flight kFlights[] = {
    {{{-140, 220}, 45}, {{-70, 0}, -115}},
    {{{-500, 20}, -90}, {{-70, 0}, -90}},
    {{{-330, 230}, -200}, {{-50, 20}, -480}},
};

}  // namespace

QINGYA_COMPONENT(WeaponAnim);

void WeaponAnim::Load(LayoutReader& in) {
  QINGYA_FIND(in, hover);
  in.Read("aim", aim);
  // Read here and not in `Attack`, because an attack may cut off a flight in mid-air, and the
  // weapon must still find its way home.
  restPosition = GetNode().Position();
  restRotation = GetNode().Rotation();
}

void WeaponAnim::OnStart() {
  Tweens::MoveY(hover, kHoverHeight, kHoverSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void WeaponAnim::SetType(int type) {
  motion = type >= 0 && type < std::ssize(kFlights) ? static_cast<WeaponMotion>(type) : WeaponMotion::Chop;
}

void WeaponAnim::Attack() {
  flight.Kill();
  flight = Tween::Sequence(*this);
  const auto flyTo = [this](Vec2 position, float degrees, float seconds, Ease ease) {
    flight.Append(Tweens::Move(this, position, seconds).SetEase(ease))
        .Join(Tweens::Rotate(this, degrees, seconds).SetEase(ease));
  };
  const auto& [windUp, strike] = kFlights[static_cast<int>(motion)];
  flyTo(aim + windUp.fromAim, windUp.degrees, kWindUpSeconds, Ease::OutQuad);
  flyTo(aim + strike.fromAim, strike.degrees, kStrikeSeconds, Ease::InQuad);
  flight.AppendInterval(kLingerSeconds);
  flyTo(restPosition, restRotation, kReturnSeconds, Ease::InOutSine);
}

}  // namespace qingya
