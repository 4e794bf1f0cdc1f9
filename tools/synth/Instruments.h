#pragma once

#include <string_view>

#include "Signal.h"

namespace qingya::synth {

/// One stroke or breath. It slides from `hertz` to `endHertz` when the two differ.
struct Note {
  double start = 0;
  double seconds = 0;
  float hertz = 0;
  float endHertz = 0;
  float force = 1;
};

/// Renders a note at full force, with whatever rings on after it.
using Instrument = Samples (*)(const Note& note, Noise& noise);

/// Null when there is no instrument of that name.
Instrument FindInstrument(std::string_view name);

}  // namespace qingya::synth
