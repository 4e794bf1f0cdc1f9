#pragma once

#include <array>
#include <ostream>

#include "Score.h"

namespace qingya::synth {

/// Plays the score. The result is exactly as long as the score says, and its loudest sample is the score's
/// peak.
Stereo Render(const Score& score);

/// Writes a 16-bit WAV file.
void WriteWave(const Stereo& sound, std::ostream& file);

}  // namespace qingya::synth
