#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

/// The chances of the six qualities, each in its colour.
class QualityOddsBar : public MonoBase {
 public:
  enum class Digits { All, OneDecimal };

  /// `weights` are fractions of 1, from quality 1 up.
  void SetOdds(const std::vector<float>& weights, Digits digits = Digits::All);
  void Load(LayoutReader& in) override { QINGYA_FIND(in, quality); }

 private:
  std::vector<Ref<TextExt>> quality;
};

}  // namespace qingya
