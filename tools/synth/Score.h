#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "Instruments.h"

namespace qingya::synth {

/// One player of a score: an instrument, its place in the mix and every note it plays.
struct Player {
  Instrument instrument = nullptr;
  float level = 1;
  float pan = 0;
  std::vector<Note> notes;
};

/// A sound as written down, with beats already turned into seconds and degrees into hertz.
/// docs/sound.md describes the notation.
struct Score {
  double seconds = 0;
  bool isLoop = false;
  float reverb = 0;
  float peak = 0.7f;
  /// When set, the sound is levelled to this loudness in LUFS in place of its peak.
  std::optional<float> loudness;
  std::vector<Player> players;
};

/// Throws std::runtime_error with "name:line: what is wrong".
Score ReadScore(std::istream& text, const std::string& name);

}  // namespace qingya::synth
