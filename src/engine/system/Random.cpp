/*
 * Draws the run's random numbers from one generator, except that queued scripted fractions are
 * used up first.
 */
#include "engine/system/Random.h"

#include <algorithm>
#include <deque>
#include <random>

#include "engine/system/RunLocal.h"

namespace qingya::Random {
namespace {

struct Source {
  std::mt19937_64 generator{std::random_device{}()};
  std::deque<float> scripted;
};

double NextFraction() {
  // Mask and divisor are the same number, so both 0 and 1 can come up.
  constexpr std::uint64_t kSteps = (1ull << 53) - 1;
  auto& source = RunLocal<Source>();
  if (source.scripted.empty()) return static_cast<double>(source.generator() & kSteps) / kSteps;
  const float fraction = source.scripted.front();
  source.scripted.pop_front();
  return static_cast<double>(fraction);
}

}  // namespace

int Range(int min, int max) {
  // An empty range uses up no draw, scripted or not.
  if (max <= min) return min;
  const std::int64_t count = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(NextFraction() * static_cast<double>(count));
  // A fraction of 1 makes the offset equal the count: Range(0, 3) gets 3, cut to 2 to keep `max`
  // out.
  return static_cast<int>(min + std::min(offset, count - 1));
}

float Range(float min, float max) {
  const auto fraction = static_cast<float>(NextFraction());
  return fraction == 1 ? max : min + (max - min) * fraction;
}

void Seed(std::uint64_t seed) { RunLocal<Source>().generator.seed(seed); }

void Script(std::initializer_list<float> fractions) { RunLocal<Source>().scripted.assign(fractions); }

}  // namespace qingya::Random
