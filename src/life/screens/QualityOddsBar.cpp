#include "life/screens/QualityOddsBar.h"

#include <fmt/format.h>

namespace qingya {

QINGYA_COMPONENT(QualityOddsBar);

void QualityOddsBar::SetOdds(const std::vector<float>& weights) {
  for (std::size_t i = 0; i < quality.size(); ++i) {
    quality[i]->SetText(fmt::format("{:.7g}%", i < weights.size() ? weights[i] * 100 : 0));
  }
}

}  // namespace qingya
