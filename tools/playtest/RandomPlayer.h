#pragma once

#include "SteadyPlayer.h"

namespace qingya {

/// Taps anything at any moment, taps twice, drags, closes videos early and restarts the game. In between it
/// plays sensibly, or it would never see the later screens.
class RandomPlayer {
 public:
  RandomPlayer(PlayRun& run, SteadyPlayer& steady, std::uint64_t seed)
      : run(run), steady(steady), dice(~seed) {}

  void Act();

 private:
  void TapSomething();
  Vec2 AnyPoint();

  PlayRun& run;
  SteadyPlayer& steady;
  Dice dice;
  /// How many more sensible acts come before the next fit of mischief.
  int calm = 0;
};

}  // namespace qingya
