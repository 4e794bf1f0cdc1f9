#pragma once

namespace qingya {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutSine,
  OutCubic,
  InOutCubic,
  InOutExpo,
  InBack,
  OutBack,
  OutBounce,
  OutElastic
};

/// The progress at time `t`, both from 0 to 1; some eases overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace qingya
