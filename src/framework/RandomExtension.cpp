/*
 * Draws a number up to the total of the positive weights and finds where the running sum reaches
 * it.
 */
#include "framework/RandomExtension.h"

namespace qingya {

int RandomExtension::GetRandomIndex(std::span<const float> randLimit) {
  float total = 0;
  for (const float weight : randLimit) {
    if (weight > 0) total += weight;
  }
  const float drawn = Random::Range(0.f, total);
  float sum = 0;
  for (std::size_t i = 0; i < randLimit.size(); ++i) {
    if (randLimit[i] <= 0) continue;
    sum += randLimit[i];
    // Weights 1, 0, 3 with 2.5 drawn: the sum is 1, then 4, giving index 2.
    if (drawn <= sum) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace qingya
