#include <ebur128.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/MixBus.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;

/// How far apart the music may lie: a change of track should not make the player reach for the volume.
constexpr double kMusicSpread = 1;
/// How far under the effects' median the button click may lie, so that it is heard over the music.
constexpr double kEffectsBelowMedian = 4;
/// The window of a loudness meter's momentary reading, long enough to hold a whole short effect.
constexpr std::size_t kMomentFrames = MixBus::kSampleRate * 2 / 5;
/// What a meter reads for silence; quieter readings count as this.
constexpr double kSilence = -70;

std::vector<std::string> KeysIn(const std::string& folder) {
  std::vector<std::string> keys;
  for (const fs::directory_entry& score :
       fs::directory_iterator(fs::path(Assets::Folder()) / "audio" / folder))
    keys.push_back(score.path().stem().string());
  std::ranges::sort(keys);
  return keys;
}

/// A loudness meter over 16-bit stereo at the mix's rate; it reads in LUFS.
class Meter {
 public:
  explicit Meter(int mode) : state(ebur128_init(2, MixBus::kSampleRate, mode)) {}
  ~Meter() { ebur128_destroy(&state); }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;

  void Add(std::span<const std::int16_t> samples) {
    EXPECT_EQ(ebur128_add_frames_short(state, samples.data(), samples.size() / 2), EBUR128_SUCCESS);
  }
  /// The gated loudness of all that was added.
  double Integrated() { return Read(ebur128_loudness_global); }
  /// The loudness of the last 400 ms added.
  double Momentary() { return Read(ebur128_loudness_momentary); }

 private:
  double Read(int (*reading)(ebur128_state*, double*)) {
    double loudness = kSilence;
    EXPECT_EQ(reading(state, &loudness), EBUR128_SUCCESS);
    return std::max(loudness, kSilence);
  }

  ebur128_state* state;
};

std::optional<Clip> Rendered(const std::string& key) {
  return LoadClip(Assets::Instance().PathOf(AssetKind::Sound, key));
}

/// The loudest momentary reading, for a sound too short to be gated as a whole: one that is shorter than the
/// meter's window is heard with silence after it.
double LoudestMoment(Clip clip) {
  clip.samples.resize(std::max(clip.samples.size(), 2 * kMomentFrames));
  Meter meter(EBUR128_MODE_M);
  double loudest = kSilence;
  const std::size_t hop = kMomentFrames / 4;
  for (std::size_t first = 0; first + hop <= clip.Frames(); first += hop) {
    meter.Add(std::span(clip.samples).subspan(2 * first, 2 * hop));
    if (first + hop >= kMomentFrames) loudest = std::max(loudest, meter.Momentary());
  }
  return loudest;
}

class SoundLevels : public EngineTest {};

TEST_F(SoundLevels, EveryMusicIsAsLoudAsTheOthers) {
  std::vector<std::pair<double, std::string>> levels;
  for (const std::string& key : KeysIn("music")) {
    const std::optional<Clip> sound = Rendered(key);
    ASSERT_TRUE(sound) << key;
    Meter meter(EBUR128_MODE_I);
    meter.Add(sound->samples);
    levels.emplace_back(meter.Integrated(), key);
  }
  ASSERT_GE(levels.size(), 2u);
  const auto [quietest, loudest] = std::ranges::minmax(levels);
  EXPECT_LE(loudest.first - quietest.first, kMusicSpread) << fmt::format(
      "{} at {:.1f} LUFS, {} at {:.1f}", quietest.second, quietest.first, loudest.second, loudest.first);
}

TEST_F(SoundLevels, TheButtonClickIsNearlyAsLoudAsTheOtherEffects) {
  std::vector<std::pair<double, std::string>> levels;
  for (const std::string& key : KeysIn("effects")) {
    const std::optional<Clip> sound = Rendered(key);
    ASSERT_TRUE(sound) << key;
    levels.emplace_back(LoudestMoment(*sound), key);
  }
  std::ranges::sort(levels);
  const double median = levels[levels.size() / 2].first;
  const auto click = std::ranges::find(levels, "button", &std::pair<double, std::string>::second);
  ASSERT_NE(click, levels.end());
  EXPECT_GE(click->first, median - kEffectsBelowMedian) << fmt::format("the median is {:.1f} LUFS", median);
}

}  // namespace
}  // namespace qingya
