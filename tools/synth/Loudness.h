#pragma once

#include "Signal.h"

namespace qingya::synth {

/// The loudness in LUFS, as loudness meters measure it: weighted for the ear and gated, so that silence and
/// the quiet passages of a sound do not pull it down.
double Loudness(const Stereo& mix);

}  // namespace qingya::synth
