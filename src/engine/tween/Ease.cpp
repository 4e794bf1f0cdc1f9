/*
 * Maps linear time to eased progress. Only the slow-start curve of most families is written out,
 * and Out and InOut mirror it for the other shapes. Evaluate pins both ends before it picks a
 * curve, so a curve need not hit 0 and 1 exactly.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace qingya {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// At t = 0 this gives 2^-10, about 0.001, not 0; the pinned ends in Evaluate cover that.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A fall and three hops, each a quarter as high as the one before.
float Bounce(float t) {
  // x runs from 0 to 2.75. The second arc dips to 0.75 at x = 1.5, and the last ends at 0.125² +
  // 0.984375 = 1.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
  }
  return t;
}

}  // namespace qingya
