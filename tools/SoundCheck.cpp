// Judges what the game sent to its sound device, as SDL's disk driver records it: raw 16-bit stereo at the
// mix's rate. It fails on a recording that is silent, that goes above the mix's ceiling, that is cut flat at
// the ceiling, or that stops dead in the middle: a long run of exact zeros between the first sound and the
// last.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/MixBus.h"

namespace qingya {
namespace {

constexpr int kFullScale = 32767;
/// The ceiling in samples, with a step of rounding.
constexpr auto kCeilingSample = static_cast<int>(MixBus::kCeiling * kFullScale) + 1;
/// Quieter than this at its loudest, the recording counts as silence: -40 dB.
constexpr int kAudible = kFullScale / 100;
/// Music never holds exact zeros this long; a fade to nothing does not come back.
constexpr std::size_t kDeadStopFrames = MixBus::kSampleRate / 10;
/// The limiter turns the whole sum down ahead of a peak, so that the wave only touches the ceiling, and the
/// crest of a note above 20 Hz rounds to no more than three equal samples there. A longer run held at the
/// ceiling is a wave cut flat sample by sample, which sounds as distortion.
constexpr std::size_t kFlatTopSamples = 4;
/// The samples that count as at the ceiling: two steps of rounding below it, or more.
constexpr int kAtCeiling = kCeilingSample - 2;

struct Run {
  std::size_t length = 0;
  /// The frame where it starts.
  std::size_t at = 0;
};

/// The longest run of one side that holds the same sample at the ceiling.
Run LongestFlatTop(const std::vector<std::int16_t>& samples) {
  Run longest;
  for (std::size_t side = 0; side < 2; ++side) {
    std::size_t length = 0;
    for (std::size_t i = side; i < samples.size(); i += 2) {
      if (std::abs(static_cast<int>(samples[i])) < kAtCeiling)
        length = 0;
      else if (i >= 2 && samples[i] == samples[i - 2])
        ++length;
      else
        length = 1;
      if (length > longest.length) longest = {length, i / 2 + 1 - length};
    }
  }
  return longest;
}

int Check(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    fmt::print(stderr, "cannot read the recording {}\n", path);
    return 2;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t) / 2 * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                           static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  const std::size_t frames = samples.size() / 2;
  const auto isZero = [&](std::size_t frame) {
    return samples[2 * frame] == 0 && samples[2 * frame + 1] == 0;
  };
  const auto seconds = [](std::size_t frame) { return static_cast<double>(frame) / MixBus::kSampleRate; };

  int loudest = 0;
  for (const std::int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  std::size_t first = 0;
  while (first < frames && isZero(first)) ++first;
  std::size_t end = frames;
  while (end > first && isZero(end - 1)) --end;
  std::size_t longestRun = 0;
  std::size_t longestAt = 0;
  for (std::size_t at = first; at < end;) {
    std::size_t run = 0;
    while (at + run < end && isZero(at + run)) ++run;
    if (run > longestRun) {
      longestRun = run;
      longestAt = at;
    }
    at += std::max<std::size_t>(run, 1);
  }

  fmt::print("{:.1f} s recorded, sound from {:.1f} s to {:.1f} s, the loudest sample {:.3f} of full scale\n",
             seconds(frames), seconds(first), seconds(end), static_cast<double>(loudest) / kFullScale);
  int failures = 0;
  if (loudest < kAudible) {
    fmt::print(stderr, "the recording is silent\n");
    ++failures;
  }
  if (loudest > kCeilingSample) {
    fmt::print(stderr, "a sample goes above the ceiling of {} of full scale\n", MixBus::kCeiling);
    ++failures;
  }
  if (const Run flat = LongestFlatTop(samples); flat.length >= kFlatTopSamples) {
    fmt::print(stderr, "the wave is cut flat at the ceiling for {} samples at {:.3f} s\n", flat.length,
               seconds(flat.at));
    ++failures;
  }
  if (longestRun >= kDeadStopFrames) {
    fmt::print(stderr, "the sound stops dead for {:.2f} s at {:.1f} s\n", seconds(longestRun),
               seconds(longestAt));
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qingya

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: sound_check RECORDING\n");
    return 2;
  }
  return qingya::Check(argv[1]);
}
