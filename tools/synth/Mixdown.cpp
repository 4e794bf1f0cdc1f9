#include "Mixdown.h"

#include <ebur128.h>

#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

namespace qingya::synth {
namespace {

/// Room for the last gong and its reverb to die away.
constexpr double kTailSeconds = 9;
constexpr float kHallSeconds = 2.2f;
/// No player strikes twice with just the same force.
constexpr float kUnevenness = 0.1f;
/// The most a sound levelled by loudness may reach, so that nothing clips.
constexpr float kLoudestPeak = 0.9f;

/// The loudness in LUFS, as a loudness meter measures it: weighted for the ear and gated, so that silence and
/// the quiet passages of a sound do not pull it down. Silence counts as -70.
double Loudness(const Stereo& mix) {
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(mix.size(), kSampleRate, EBUR128_MODE_I),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  if (!meter) throw std::runtime_error("no memory for the loudness meter");
  Samples frames;
  frames.reserve(mix.size() * mix[0].size());
  for (size_t i = 0; i < mix[0].size(); ++i) {
    for (const Samples& side : mix) frames.push_back(side[i]);
  }
  double loudness = -70;
  if (ebur128_add_frames_float(meter.get(), frames.data(), mix[0].size()) != EBUR128_SUCCESS ||
      ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS)
    throw std::runtime_error("the loudness meter failed");
  return std::max(loudness, -70.0);
}

void AddPlayer(const Player& player, Noise& noise, Stereo& mix) {
  const float angle = (player.pan + 1) * kTurn / 8;
  const std::array sides{std::cos(angle), std::sin(angle)};
  for (const Note& note : player.notes) {
    const Samples sound = player.instrument(note, noise);
    const float force = player.level * note.force * (1 + kUnevenness * noise.Next());
    const size_t start = SampleCount(note.start);
    for (size_t side = 0; side < mix.size(); ++side) {
      const size_t count = std::min(sound.size(), mix[side].size() - start);
      for (size_t i = 0; i < count; ++i) mix[side][start + i] += sound[i] * force * sides[side];
    }
  }
}

/// Damped echoes of unrelated lengths, smeared by all-pass filters. `spread` makes the two sides differ.
void AddReverb(Samples& sound, float amount, size_t spread) {
  // Keeps the dying echoes out of the denormal range, where arithmetic is very slow.
  constexpr float kFloor = 1e-12f;
  Samples hall(sound.size());
  for (const size_t length : {907, 1061, 1187, 1319, 1453, 1601, 1747, 1889}) {
    Samples line(length + spread);
    const float feedback = DecayFactor(kHallSeconds, 1 / SecondsAt(line.size()));
    float damped = 0;
    for (size_t i = 0, at = 0; i < sound.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      damped += 0.55f * (line[at] - damped);
      hall[i] += damped;
      line[at] = sound[i] + feedback * damped + kFloor;
    }
  }
  for (const size_t length : {389, 241, 113}) {
    Samples line(length + spread);
    for (size_t i = 0, at = 0; i < hall.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
      const float delayed = line[at];
      line[at] = hall[i] + 0.6f * delayed;
      hall[i] = delayed - 0.6f * line[at];
    }
  }
  for (size_t i = 0; i < sound.size(); ++i) sound[i] += 0.3f * amount * hall[i];
}

/// What rings on past the end of a loop is heard over its beginning, so the join cannot be heard.
void WrapTail(Samples& sound, size_t length) {
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
}

void FadeOut(Samples& sound, size_t length) {
  const float fadeLength = static_cast<float>(std::min(length / 3, SampleCount(0.6)));
  for (size_t i = 0; i < length; ++i) sound[i] *= Ease((length - 1 - i) / fadeLength);
}

void Normalise(Stereo& mix, float peak) {
  float loudest = 1e-6f;
  for (const Samples& side : mix) {
    for (const float sample : side) loudest = std::max(loudest, std::abs(sample));
  }
  for (Samples& side : mix) {
    for (float& sample : side) sample *= peak / loudest;
  }
}

/// Turns down the few peaks above `ceiling`, each over a few milliseconds around it so that it is not heard
/// as distortion. A loop's peaks near its end are smoothed across the join.
void LimitPeaks(Stereo& mix, float ceiling, bool isLoop) {
  const size_t length = mix[0].size();
  const auto radius = static_cast<std::ptrdiff_t>(SampleCount(0.005));
  const auto at = [&](std::ptrdiff_t i) {
    const auto size = static_cast<std::ptrdiff_t>(length);
    return static_cast<size_t>(isLoop ? ((i % size) + size) % size
                                      : std::clamp<std::ptrdiff_t>(i, 0, size - 1));
  };
  // Each sample's gain is at most that which every peak within `radius` needs...
  std::vector<float> gain(length, 1);
  for (size_t i = 0; i < length; ++i) {
    const float loudest = std::max(std::abs(mix[0][i]), std::abs(mix[1][i]));
    if (loudest <= ceiling) continue;
    const auto centre = static_cast<std::ptrdiff_t>(i);
    for (std::ptrdiff_t j = centre - radius; j <= centre + radius; ++j) {
      float& near = gain[at(j)];
      near = std::min(near, ceiling / loudest);
    }
  }
  // ...so an average over half that distance still holds every peak under the ceiling.
  const std::ptrdiff_t half = radius / 2;
  std::vector<double> total(length + 2 * static_cast<size_t>(half) + 2, 0);
  for (std::ptrdiff_t i = -half; i <= static_cast<std::ptrdiff_t>(length) + half; ++i) {
    total[static_cast<size_t>(i + half + 1)] =
        total[static_cast<size_t>(i + half)] + static_cast<double>(gain[at(i)]);
  }
  for (size_t i = 0; i < length; ++i) {
    const double sum = total[i + 2 * static_cast<size_t>(half) + 1] - total[i];
    const auto smooth = static_cast<float>(sum / static_cast<double>(2 * half + 1));
    for (Samples& side : mix) side[i] = std::clamp(side[i] * smooth, -ceiling, ceiling);
  }
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Stereo Render(const Score& score) {
  const size_t length = SampleCount(score.seconds);
  Stereo mix;
  mix.fill(Samples(length + SampleCount(score.isLoop ? kTailSeconds : 1)));
  Noise noise;
  for (const Player& player : score.players) AddPlayer(player, noise, mix);
  for (size_t side = 0; side < mix.size(); ++side) {
    AddReverb(mix[side], score.reverb, side * 29);
    if (score.isLoop)
      WrapTail(mix[side], length);
    else
      FadeOut(mix[side], length);
    mix[side].resize(length);
  }
  if (score.loudness) {
    const auto gain =
        static_cast<float>(std::pow(10.0, (static_cast<double>(*score.loudness) - Loudness(mix)) / 20));
    for (Samples& side : mix) {
      for (float& sample : side) sample *= gain;
    }
    LimitPeaks(mix, kLoudestPeak, score.isLoop);
  } else {
    Normalise(mix, score.peak);
  }
  return mix;
}

void WriteWave(const Stereo& sound, std::ostream& file) {
  constexpr size_t kFrameBytes = 4;
  const size_t dataBytes = sound[0].size() * kFrameBytes;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
  AppendLittleEndian(bytes, 1, 2);   // plain PCM
  AppendLittleEndian(bytes, sound.size(), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
  AppendLittleEndian(bytes, kFrameBytes, 2);
  AppendLittleEndian(bytes, 16, 2);  // bits in a sample
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const Samples& side : sound)
      AppendLittleEndian(bytes, static_cast<size_t>(std::lround(side[i] * 32767)), 2);
  }
  file << bytes;
}

}  // namespace qingya::synth
