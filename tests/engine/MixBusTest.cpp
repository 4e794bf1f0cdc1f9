#include "engine/audio/MixBus.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

constexpr int kFullScale = 32767;
constexpr auto kCeilingSample = static_cast<int>(MixBus::kCeiling * kFullScale) + 1;

std::size_t Frames(float seconds) { return static_cast<std::size_t>(seconds * MixBus::kSampleRate); }

/// A steady level, in sample units, so that any sudden step in the output shows.
std::shared_ptr<const Clip> Level(std::int16_t level) {
  return std::make_shared<const Clip>(Clip{std::vector<std::int16_t>(2 * Frames(2), level)});
}

/// Interleaved stereo output of the bus.
std::vector<std::int16_t> Play(MixBus& bus, float seconds) {
  std::vector<std::int16_t> output(2 * Frames(seconds));
  // In buffers of the device's size, so that what the bus keeps between them is exercised.
  for (std::size_t at = 0; at < output.size(); at += 2048)
    bus.Mix(std::span(output).subspan(at, std::min<std::size_t>(2048, output.size() - at)));
  return output;
}

int LargestStep(const std::vector<std::int16_t>& output) {
  int largest = 0;
  for (std::size_t i = 2; i < output.size(); ++i)
    largest = std::max(largest, std::abs(output[i] - output[i - 2]));
  return largest;
}

struct CutShort {
  const char* what;
  float fadeSeconds;
  /// Starts the sound or sounds, of which the bus then cuts one short, leaving what the rest sum to.
  int (*start)(MixBus& bus);
  void (*cut)(MixBus& bus);
};

const CutShort kCuts[] = {
    {"stopping the music", MixBus::kMusicFadeSeconds,
     [](MixBus& bus) {
       bus.PlayMusic(Level(16000));
       return 0;
     },
     [](MixBus& bus) { bus.StopMusic(); }},
    {"replacing the music", MixBus::kMusicFadeSeconds,
     [](MixBus& bus) {
       bus.PlayMusic(Level(16000));
       return -9000;
     },
     [](MixBus& bus) { bus.PlayMusic(Level(-9000)); }},
    {"stopping the effects", MixBus::kEffectFadeSeconds,
     [](MixBus& bus) {
       bus.PlayEffect(Level(16000), 1);
       bus.PlayEffect(Level(6000), 1);
       return 0;
     },
     [](MixBus& bus) { bus.StopEffects(); }},
    {"a seventeenth effect taking the oldest one's place", MixBus::kEffectFadeSeconds,
     [](MixBus& bus) {
       bus.PlayEffect(Level(9000), 1);
       for (int i = 1; i < 16; ++i) bus.PlayEffect(Level(300), 1);
       return 15 * 300;
     },
     [](MixBus& bus) { bus.PlayEffect(Level(0), 1); }},
};

TEST(MixBus, SoundCutShortFadesInsteadOfStoppingDead) {
  for (const CutShort& cut : kCuts) {
    SCOPED_TRACE(cut.what);
    MixBus bus(16);
    const int rest = cut.start(bus);
    const int before = Play(bus, 0.5f).back();
    cut.cut(bus);
    const std::vector<std::int16_t> fading = Play(bus, cut.fadeSeconds);
    // A dead stop would move the whole difference in one sample; a fade spreads it over its length.
    const auto fadeFrames = static_cast<int>(Frames(cut.fadeSeconds));
    EXPECT_LE(LargestStep(fading), std::abs(before - rest) / fadeFrames + 2);
    EXPECT_EQ(Play(bus, 0.1f).back(), rest) << "the rest sounds on, and the limiter leaves it alone";
  }
}

TEST(MixBus, NewMusicFadesInWhileTheOldFadesOut) {
  MixBus bus(16);
  bus.PlayMusic(Level(16000));
  Play(bus, 1);
  bus.PlayMusic(Level(16000));
  const std::vector<std::int16_t> crossing = Play(bus, MixBus::kMusicFadeSeconds);
  const auto [quietest, loudest] = std::minmax_element(crossing.begin(), crossing.end());
  EXPECT_NEAR(*quietest, 16000, 3) << "no gap of silence between the two";
  EXPECT_NEAR(*loudest, 16000, 3);
}

/// The loudest overlaps in the game: an effect over the music, or two in the same frame.
struct Overlap {
  const char* music;
  std::vector<const char*> effects;
};

const Overlap kOverlaps[] = {
    {"thunder", {"lighting"}},
    {"fight", {"boss_alert"}},
    {"fight", {"npc12_attack", "attack_man"}},
};

std::shared_ptr<const Clip> Load(const char* key) {
  std::optional<Clip> clip = LoadClip(Assets::Instance().PathOf(AssetKind::Sound, key));
  return clip ? std::make_shared<const Clip>(std::move(*clip)) : nullptr;
}

std::size_t LoudestFrame(const Clip& clip, int sign) {
  std::size_t loudest = 0;
  for (std::size_t i = 0; i < clip.Frames(); ++i) {
    if (sign * clip.samples[2 * i] > sign * clip.samples[2 * loudest]) loudest = i;
  }
  return loudest;
}

class LoudestOverlaps : public EngineTest {};

TEST_F(LoudestOverlaps, StayUnderFullScaleWhenTheirPeaksMeet) {
  constexpr float kMusicRowVolume = 0.7f;
  for (const Overlap& overlap : kOverlaps) {
    SCOPED_TRACE(overlap.music);
    const auto music = Load(overlap.music);
    std::vector<std::shared_ptr<const Clip>> effects;
    for (const char* key : overlap.effects) effects.push_back(Load(key));
    ASSERT_TRUE(music && std::ranges::all_of(effects, [](const auto& clip) { return clip != nullptr; }));

    // The effects start where their loudest sample falls on the music's loudest one of the same sign.
    const Clip& first = *effects.front();
    const int sign =
        first.samples[2 * LoudestFrame(first, 1)] >= -first.samples[2 * LoudestFrame(first, -1)] ? 1 : -1;
    const std::size_t effectPeak = LoudestFrame(first, sign);
    const std::size_t musicPeak = LoudestFrame(*music, sign);
    std::size_t lead = (musicPeak + music->Frames() - effectPeak % music->Frames()) % music->Frames();
    if (lead < Frames(MixBus::kMusicFadeSeconds)) lead += music->Frames();

    float unlimited = 0;
    for (std::size_t i = 0; i < first.Frames(); ++i) {
      for (std::size_t side = 0; side < 2; ++side) {
        float total = kMusicRowVolume * music->samples[2 * ((lead + i) % music->Frames()) + side];
        for (const auto& effect : effects)
          if (i < effect->Frames()) total += effect->samples[2 * i + side];
        unlimited = std::max(unlimited, std::abs(total) / kFullScale);
      }
    }
    EXPECT_GT(unlimited, 1) << "without the limiter it would clip";

    MixBus bus(16);
    bus.SetMusicVolume(kMusicRowVolume);
    bus.PlayMusic(music);
    std::vector<std::int16_t> output(2 * lead);
    bus.Mix(output);
    for (const auto& effect : effects) bus.PlayEffect(effect, 1);
    output = Play(bus, static_cast<float>(first.Frames()) / MixBus::kSampleRate + 0.1f);
    const auto loudest = std::ranges::max(output, {}, [](std::int16_t sample) { return std::abs(sample); });
    EXPECT_LE(std::abs(loudest), kCeilingSample);
  }
}

}  // namespace
}  // namespace qingya
