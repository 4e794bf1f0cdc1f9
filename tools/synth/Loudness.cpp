/*
 * Measures a stereo mix in LUFS. `Loudness` runs each side through the two filters from
 * `EarWeighting`, sums the squares in 100 ms hops and joins four hops at a time into overlapping
 * 400 ms blocks. Two gates follow: a fixed one at -70, then one set by the mean of the blocks that
 * passed the first, so their order matters.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qingya::synth {
namespace {

/// A second-order filter section, for the ear's weighting below.
struct Biquad {
  // Already divided by the section's a0, so `Next` needs no division.
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Next(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value moves first; the other way round `x2` would end up holding `x`.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

/// The ear hears highs louder and the lowest bass hardly at all: a shelf of +4 dB above 1.7 kHz and a cut
/// below 38 Hz, as loudness meters weigh a sound.
std::array<Biquad, 2> EarWeighting() {
  const double pi = std::numbers::pi;
  // The shelf's full gain is the square of this, hence 40 and not 20: 1.259 squared is 1.585, or
  // +4 dB.
  const double shelfGain = std::pow(10.0, 3.999843853973347 / 40);
  const double shelfAngle = 2 * pi * 1681.974450955533 / kSampleRate;
  const double shelfAlpha = std::sin(shelfAngle) / (2 * 0.7071752369554196);
  const double cosShelf = std::cos(shelfAngle);
  const double root = 2 * std::sqrt(shelfGain) * shelfAlpha;
  const double a0 = (shelfGain + 1) - (shelfGain - 1) * cosShelf + root;
  const Biquad shelf{.b0 = shelfGain * ((shelfGain + 1) + (shelfGain - 1) * cosShelf + root) / a0,
                     .b1 = -2 * shelfGain * ((shelfGain - 1) + (shelfGain + 1) * cosShelf) / a0,
                     .b2 = shelfGain * ((shelfGain + 1) + (shelfGain - 1) * cosShelf - root) / a0,
                     .a1 = 2 * ((shelfGain - 1) - (shelfGain + 1) * cosShelf) / a0,
                     .a2 = ((shelfGain + 1) - (shelfGain - 1) * cosShelf - root) / a0};
  const double cutAngle = 2 * pi * 38.13547087602444 / kSampleRate;
  const double cutAlpha = std::sin(cutAngle) / (2 * 0.5003270373238773);
  const double cosCut = std::cos(cutAngle);
  const double c0 = 1 + cutAlpha;
  const Biquad cut{.b0 = (1 + cosCut) / 2 / c0,
                   .b1 = -(1 + cosCut) / c0,
                   .b2 = (1 + cosCut) / 2 / c0,
                   .a1 = -2 * cosCut / c0,
                   .a2 = (1 - cutAlpha) / c0};
  return {shelf, cut};
}

}  // namespace

/// The weighted power of 400 ms blocks, leaving out silence and the blocks more than 10 LU under the rest.
double Loudness(const Stereo& mix) {
  const size_t block = SampleCount(0.4);
  const size_t hop = block / 4;
  const size_t length = mix[0].size();
  std::vector<double> power(length / hop + 1, 0);
  for (const Samples& side : mix) {
    // Filters remember past samples, so each side starts with fresh ones.
    std::array<Biquad, 2> filters = EarWeighting();
    for (size_t i = 0; i < length; ++i) {
      const double weighted = filters[1].Next(filters[0].Next(static_cast<double>(side[i])));
      // Power adds up across the sides, so a sound on both reads 3 dB louder than on one alone.
      power[i / hop] += weighted * weighted;
    }
  }
  const auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)); };
  std::vector<double> blocks;
  // Only full blocks count: 0.5 s is 16000 samples or five hops, which gives two blocks. A mix
  // under 0.4 s gives none and counts as -70.
  for (size_t first = 0; first + 4 <= power.size() && (first + 4) * hop <= length; ++first) {
    const double meanSquare = (power[first] + power[first + 1] + power[first + 2] + power[first + 3]) / block;
    if (lufs(meanSquare) > -70) blocks.push_back(meanSquare);
  }
  if (blocks.empty()) return -70;
  const auto mean = [](const std::vector<double>& values) {
    double total = 0;
    for (const double value : values) total += value;
    return total / static_cast<double>(values.size());
  };
  const double gate = lufs(mean(blocks)) - 10;
  // This cannot empty the list, as the loudest block is at least the mean and so above the gate.
  std::erase_if(blocks, [&](double meanSquare) { return lufs(meanSquare) <= gate; });
  return lufs(mean(blocks));
}

}  // namespace qingya::synth
