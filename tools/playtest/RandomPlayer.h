#pragma once

#include <map>

#include "Journal.h"
#include "SteadyPlayer.h"

namespace qingya {

/// Has fits of mischief, in which it taps anything at any moment, taps twice, holds, drags, closes videos
/// early and restarts the game, at any frame rate. After each it plays sensibly until the story has moved on:
/// that shows that there was still a way forward, and takes it to the later screens.
class RandomPlayer {
 public:
  RandomPlayer(PlayRun& played, Journal& watcher, SteadyPlayer& fallback, std::uint64_t seed)
      : run(played), journal(watcher), steady(fallback), dice(~seed) {}

  /// One sensible act, or a whole fit.
  void Act();

 private:
  bool FeelsLikeMischief();
  void MakeMischief();
  void Restart();
  Node* PickControl();
  void TapSomething();
  Vec2 AnyPoint();

  PlayRun& run;
  Journal& journal;
  SteadyPlayer& steady;
  Dice dice;
  /// What it knows least tempts it most.
  std::map<std::string, int> fitsByPanel;
  std::map<std::string, int> tapsByControl;
};

}  // namespace qingya
