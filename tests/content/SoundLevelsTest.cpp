#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/MixBus.h"
#include "support/EngineTest.h"
#include "synth/Loudness.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;

/// How far apart the music may lie: a change of track should not make the player reach for the volume.
constexpr double kMusicSpread = 1;
/// How far under the effects' median the button click may lie, so that it is heard over the music.
constexpr double kEffectsBelowMedian = 4;
/// The length that loudness meters call short-term, long enough to hold a whole short effect.
constexpr std::size_t kShortTermFrames = MixBus::kSampleRate * 2 / 5;

std::vector<std::string> KeysIn(const std::string& folder) {
  std::vector<std::string> keys;
  for (const fs::directory_entry& score :
       fs::directory_iterator(fs::path(Assets::Folder()) / "audio" / folder))
    keys.push_back(score.path().stem().string());
  std::ranges::sort(keys);
  return keys;
}

synth::Stereo Rendered(const std::string& key) {
  const std::optional<Clip> clip = LoadClip(Assets::Instance().PathOf(AssetKind::Sound, key));
  synth::Stereo sound;
  if (!clip) return sound;
  for (std::size_t i = 0; i < clip->Frames(); ++i) {
    for (std::size_t side = 0; side < 2; ++side) sound[side].push_back(clip->samples[2 * i + side] / 32768.f);
  }
  return sound;
}

/// The loudest short-term window, for a sound too short to be gated as a whole.
double LoudestWindow(const synth::Stereo& sound) {
  double loudest = -70;
  const std::size_t length = sound[0].size();
  const std::size_t hop = kShortTermFrames / 4;
  for (std::size_t first = 0; first == 0 || first + kShortTermFrames <= length; first += hop) {
    synth::Stereo window;
    for (std::size_t side = 0; side < 2; ++side) {
      const auto begin = sound[side].begin() + static_cast<std::ptrdiff_t>(first);
      window[side].assign(begin,
                          begin + static_cast<std::ptrdiff_t>(std::min(kShortTermFrames, length - first)));
      window[side].resize(kShortTermFrames);
    }
    loudest = std::max(loudest, synth::Loudness(window));
  }
  return loudest;
}

class SoundLevels : public EngineTest {};

TEST_F(SoundLevels, EveryMusicIsAsLoudAsTheOthers) {
  std::vector<std::pair<double, std::string>> levels;
  for (const std::string& key : KeysIn("music")) {
    const synth::Stereo sound = Rendered(key);
    ASSERT_FALSE(sound[0].empty()) << key;
    levels.emplace_back(synth::Loudness(sound), key);
  }
  ASSERT_GE(levels.size(), 2u);
  const auto [quietest, loudest] = std::ranges::minmax(levels);
  EXPECT_LE(loudest.first - quietest.first, kMusicSpread) << fmt::format(
      "{} at {:.1f} LUFS, {} at {:.1f}", quietest.second, quietest.first, loudest.second, loudest.first);
}

TEST_F(SoundLevels, TheButtonClickIsNearlyAsLoudAsTheOtherEffects) {
  std::vector<std::pair<double, std::string>> levels;
  for (const std::string& key : KeysIn("effects")) {
    const synth::Stereo sound = Rendered(key);
    ASSERT_FALSE(sound[0].empty()) << key;
    levels.emplace_back(LoudestWindow(sound), key);
  }
  std::ranges::sort(levels);
  const double median = levels[levels.size() / 2].first;
  const auto click = std::ranges::find(levels, "button", &std::pair<double, std::string>::second);
  ASSERT_NE(click, levels.end());
  EXPECT_GE(click->first, median - kEffectsBelowMedian) << fmt::format("the median is {:.1f} LUFS", median);
}

}  // namespace
}  // namespace qingya
