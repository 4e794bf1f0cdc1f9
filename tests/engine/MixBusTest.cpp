#include "engine/audio/MixBus.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <vector>

#include <sys/wait.h>

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

constexpr int kFullScale = 32767;
constexpr auto kCeilingSample = static_cast<int>(MixBus::kCeiling * kFullScale) + 1;
/// A music fades along a quarter sine, at most this much steeper than a straight line.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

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
  /// How much steeper than a straight line the fade may get at its steepest.
  float steepness;
  /// Starts the sound or sounds, of which the bus then cuts one short, leaving what the rest sum to.
  int (*start)(MixBus& bus);
  void (*cut)(MixBus& bus);
};

const CutShort kCuts[] = {
    {"stopping the music", MixBus::kMusicFadeSeconds, kQuarterTurn,
     [](MixBus& bus) {
       bus.PlayMusic(Level(16000), 1);
       return 0;
     },
     [](MixBus& bus) { bus.StopMusic(); }},
    {"replacing the music", MixBus::kMusicFadeSeconds, kQuarterTurn,
     [](MixBus& bus) {
       bus.PlayMusic(Level(16000), 1);
       return -9000;
     },
     [](MixBus& bus) { bus.PlayMusic(Level(-9000), 1); }},
    {"stopping the effects", MixBus::kEffectFadeSeconds, 1,
     [](MixBus& bus) {
       bus.PlayEffect(Level(16000), 1);
       bus.PlayEffect(Level(6000), 1);
       return 0;
     },
     [](MixBus& bus) { bus.StopEffects(); }},
    {"a seventeenth effect taking the oldest one's place", MixBus::kEffectFadeSeconds, 1,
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
    const auto fadeFrames = static_cast<float>(Frames(cut.fadeSeconds));
    EXPECT_LE(LargestStep(fading),
              cut.steepness * static_cast<float>(std::abs(before - rest)) / fadeFrames + 2);
    EXPECT_EQ(Play(bus, 0.1f).back(), rest) << "the rest sounds on, and the limiter leaves it alone";
  }
}

/// Noise of its own for each seed, as unrelated to another seed's as two tracks are to each other.
std::shared_ptr<const Clip> Noise(unsigned seed) {
  std::minstd_rand random(seed);
  std::uniform_int_distribution<int> sample(-8000, 8000);
  Clip clip;
  clip.samples.resize(2 * Frames(2));
  for (std::int16_t& value : clip.samples) value = static_cast<std::int16_t>(sample(random));
  return std::make_shared<const Clip>(std::move(clip));
}

/// The mean power of interleaved samples, in decibels of full scale.
double Decibels(std::span<const std::int16_t> samples) {
  double total = 0;
  for (const std::int16_t sample : samples) total += static_cast<double>(sample) * sample;
  return 10 * std::log10(total / static_cast<double>(samples.size()) / (double{kFullScale} * kFullScale));
}

TEST(MixBus, NewMusicFadesInWhileTheOldFadesOutAsLoudAsEither) {
  MixBus bus(16);
  bus.PlayMusic(Noise(1), 1);
  Play(bus, 0.5f);
  const double before = Decibels(Play(bus, 0.5f));
  bus.PlayMusic(Noise(2), 1);
  const std::vector<std::int16_t> crossing = Play(bus, MixBus::kMusicFadeSeconds);
  // Over each 50 ms of the crossing; a straight fade would dip by 3 dB half-way.
  const std::size_t stretch = 2 * Frames(0.05f);
  std::vector<double> dips;
  for (std::size_t at = 0; at + stretch <= crossing.size(); at += stretch)
    dips.push_back(Decibels(std::span(crossing).subspan(at, stretch)) - before);
  ASSERT_EQ(dips.size(), 8u);
  EXPECT_TRUE(std::ranges::all_of(dips, [](double dip) { return std::abs(dip) < 0.5; }))
      << fmt::format("{:.1f}", fmt::join(dips, " "));
}

struct VolumeChange {
  const char* what;
  void (*start)(MixBus& bus);
  void (*set)(MixBus& bus, float volume);
};

const VolumeChange kVolumeChanges[] = {
    {"music", [](MixBus& bus) { bus.PlayMusic(Level(16000), 1); },
     [](MixBus& bus, float volume) { bus.SetMusicVolume(volume); }},
    {"effects", [](MixBus& bus) { bus.PlayEffect(Level(16000), 1); },
     [](MixBus& bus, float volume) { bus.SetEffectsVolume(volume); }},
};

TEST(MixBus, VolumeChangeIsSpreadOverTheNextBuffer) {
  constexpr std::size_t kBufferFrames = 1024;
  for (const VolumeChange& change : kVolumeChanges) {
    SCOPED_TRACE(change.what);
    MixBus bus(16);
    change.start(bus);
    const std::int16_t before = Play(bus, 0.5f).back();
    ASSERT_EQ(before, 16000);
    change.set(bus, 0.25f);
    std::vector<std::int16_t> ramp(2 * (kBufferFrames + 1), before);
    bus.Mix(std::span(ramp).subspan(2));
    // At once, the whole difference would be one step; spread over the buffer, each frame takes its share.
    // The limiter's look-ahead delays the end of the ramp by a few frames.
    EXPECT_LE(LargestStep(ramp), 12000 / kBufferFrames + 2);
    EXPECT_NEAR(ramp.back(), 4000, 12000 * (MixBus::kLookAheadFrames + 1) / kBufferFrames);
    EXPECT_EQ(Play(bus, 0.1f).back(), 4000);
  }
}

/// A sine of the given pitch and share of full scale, on both sides. Whole periods, so that it loops
/// smoothly.
std::shared_ptr<const Clip> Tone(int hertz, double amplitude, float seconds) {
  Clip clip;
  clip.samples.resize(2 * Frames(seconds));
  for (std::size_t i = 0; i < clip.Frames(); ++i) {
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / MixBus::kSampleRate;
    clip.samples[2 * i] = clip.samples[2 * i + 1] =
        static_cast<std::int16_t>(std::lround(amplitude * kFullScale * std::sin(phase)));
  }
  return std::make_shared<const Clip>(std::move(clip));
}

/// The power at one pitch of the left side, which the samples must hold whole periods of.
double PowerAt(std::span<const std::int16_t> samples, int hertz) {
  double real = 0;
  double imaginary = 0;
  for (std::size_t i = 0; 2 * i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / MixBus::kSampleRate;
    real += samples[2 * i] * std::cos(phase);
    imaginary += samples[2 * i] * std::sin(phase);
  }
  return real * real + imaginary * imaginary;
}

TEST(MixBus, LimiterTurnsALoudBurstDownWithoutChangingTheToneUnderIt) {
  constexpr int kPitch = 1000;
  MixBus bus(16);
  bus.PlayMusic(Tone(kPitch, 0.6, 2), 1);
  Play(bus, 0.5f);
  // Together they reach 1.25 of full scale.
  bus.PlayEffect(Tone(2 * kPitch, 0.8, 0.5f), 1);
  const std::vector<std::int16_t> burst = Play(bus, 0.3f);
  EXPECT_LE(std::abs(std::ranges::max(burst, {}, [](std::int16_t sample) { return std::abs(sample); })),
            kCeilingSample);
  // 32 whole periods of the tone, once the limiter has settled. Cutting each sample at the ceiling would
  // flatten the peaks, which adds every multiple of the tone's pitch beyond the two that sound.
  const auto settled = std::span(burst).last(std::size_t{2} * 1024);
  const double sounding = PowerAt(settled, kPitch) + PowerAt(settled, 2 * kPitch);
  double added = 0;
  for (int multiple = 3; multiple * kPitch < MixBus::kSampleRate / 2; ++multiple)
    added += PowerAt(settled, multiple * kPitch);
  EXPECT_LT(10 * std::log10(added / sounding), -50);
}

/// Two peaks inside the look-ahead, on the right side only, over a steady left side that shows the gain.
struct TwoPeaks {
  const char* what;
  /// Of full scale, summed with the steady half; the first peak comes kApart frames before the second.
  float first;
  float second;
};

const TwoPeaks kTwoPeaks[] = {
    {"a nearer, shallower peak", 1.125f, 1.139f},
    {"a nearer, deeper peak", 1.5f, 1.139f},
    {"a far deeper peak behind", 1.125f, 1.5f},
};

TEST(MixBus, LimiterGlidesToEveryPeakAheadWithoutAOneFrameStep) {
  constexpr std::size_t kFirstAt = 100;
  constexpr std::size_t kApart = 40;
  static_assert(kApart < MixBus::kLookAheadFrames);
  for (const TwoPeaks& peaks : kTwoPeaks) {
    SCOPED_TRACE(peaks.what);
    MixBus bus(16);
    bus.PlayEffect(Level(kFullScale / 2), 1);
    Play(bus, 0.1f);
    Clip spikes{std::vector<std::int16_t>(2 * (2 * kFirstAt))};
    spikes.samples[2 * kFirstAt + 1] = static_cast<std::int16_t>((peaks.first - 0.5f) * kFullScale);
    spikes.samples[2 * (kFirstAt + kApart) + 1] =
        static_cast<std::int16_t>((peaks.second - 0.5f) * kFullScale);
    bus.PlayEffect(std::make_shared<const Clip>(std::move(spikes)), 1);
    const std::vector<std::int16_t> output = Play(bus, 0.05f);

    int largestStep = 0;
    int loudest = 0;
    for (std::size_t i = 2; i < output.size(); i += 2) {
      largestStep = std::max(largestStep, std::abs(output[i] - output[i - 2]));
      loudest = std::max(loudest, std::abs(static_cast<int>(output[i + 1])));
    }
    // No steeper than a glide from full gain down to the deepest need over the whole look-ahead.
    const float deepest = std::max(peaks.first, peaks.second);
    const float glide = (1 - MixBus::kCeiling / deepest) / MixBus::kLookAheadFrames;
    EXPECT_LE(largestStep, glide * kFullScale / 2 + 2);
    EXPECT_LE(loudest, kCeilingSample);
  }
}

/// What the recording check says of these samples, written as the disk driver records them.
int CheckedAsARecording(const std::vector<std::int16_t>& samples, const std::string& path) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  const int status = std::system(fmt::format("'{}' '{}' >/dev/null 2>&1", SOUND_CHECK_PROGRAM, path).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MixBus, RecordingCheckPassesTheLimitedSumAndFailsOneCutFlatAtTheCeiling) {
  const auto music = Tone(1000, 0.6, 2);
  const auto burst = Tone(2000, 0.8, 0.5f);
  MixBus bus(16);
  bus.PlayEffect(music, 1);
  bus.PlayEffect(burst, 1);
  const std::vector<std::int16_t> limited = Play(bus, 1);

  // The same sum, each sample held at the ceiling on its own.
  std::vector<std::int16_t> clamped(limited.size());
  for (std::size_t i = 0; i < clamped.size(); ++i) {
    const int total = music->samples[i] + (i < burst->samples.size() ? burst->samples[i] : 0);
    clamped[i] = static_cast<std::int16_t>(std::clamp(total, -kCeilingSample + 1, kCeilingSample - 1));
  }
  const std::string path = testing::TempDir() + "recording.raw";
  EXPECT_EQ(CheckedAsARecording(limited, path), 0);
  EXPECT_EQ(CheckedAsARecording(clamped, path), 1);
  std::remove(path.c_str());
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
    bus.PlayMusic(music, kMusicRowVolume);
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
