#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace qingya::synth {

constexpr int kSampleRate = 32000;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

inline float SecondsAt(size_t sample) { return static_cast<float>(sample) / kSampleRate; }

/// Rises smoothly from 0 to 1 as `x` does, and is flat on either side.
inline float Ease(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

/// The factor that, applied `timesPerSecond`, lets a sound fall by 60 dB in `seconds`.
inline float DecayFactor(float seconds, float timesPerSecond = kSampleRate) {
  return std::pow(0.001f, 1 / (seconds * timesPerSecond));
}

/// White noise between -1 and 1 from a fixed seed, so that a score always renders to the same file.
class Noise {
 public:
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / (1 << 23) - 1;
  }

 private:
  uint32_t state = 1;
};

/// A resonant band-pass filter that stays stable while it is retuned. Its gain at the centre is 1.
class BandPass {
 public:
  BandPass(float hertz, float sharpness) : damping(1 / sharpness) { Tune(hertz); }

  void Tune(float hertz) { gain = std::tan(kTurn / 2 * hertz / kSampleRate); }

  float Next(float input) {
    const float band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
    bandState = 2 * band - bandState;
    lowState += 2 * gain * band;
    return band * damping;
  }

 private:
  float damping;
  float gain = 0;
  float bandState = 0;
  float lowState = 0;
};

}  // namespace qingya::synth
