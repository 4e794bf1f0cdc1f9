/*
 * Updates the label and swaps the two buttons whenever the count changes.
 */
#include "growth/screens/RerollCounter.h"

namespace qingya {

QINGYA_COMPONENT(RerollCounter);

void RerollCounter::Load(LayoutReader& in) {
  QINGYA_FIND(in, reroll, refill, randomText);
  // Follows the lookup because SetCount writes to those nodes; the label first reads 1/3.
  SetCount(kFree);
}

void RerollCounter::SetCount(int value) {
  count = value;
  randomText->SetText(fmt::format("随机生成{}/{}", count, kPerVideo));
  reroll->SetActive(count > 0);
  refill->SetActive(count <= 0);
}

}  // namespace qingya
