/*
 * Writes one percentage per label; labels past the end of the weights read zero, so a short list
 * leaves no stale odds.
 */
#include "life/screens/QualityOddsBar.h"

#include <fmt/format.h>

#include "framework/FloatExtension.h"

namespace qingya {

QINGYA_COMPONENT(QualityOddsBar);

void QualityOddsBar::SetOdds(const std::vector<float>& weights, Digits digits) {
  for (std::size_t i = 0; i < quality.size(); ++i) {
    const float chance = i < weights.size() ? weights[i] : 0;
    // Up to seven significant digits without trailing zeros: 0.125 gives 12.5%.
    quality[i]->SetText(digits == Digits::All ? fmt::format("{:.7g}%", chance * 100)
                                              : FloatExtension::ToPercentage(chance));
  }
}

}  // namespace qingya
