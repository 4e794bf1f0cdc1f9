#pragma once

#include <string>
#include <vector>

#include "PlayRun.h"

namespace qingya {

/// Watches a run frame by frame: how each life ends, how its battles go, and whether play still moves on.
class Journal {
 public:
  struct Life {
    int realm = 0;
    int age = 0;
    int taps = 0;
    /// "mood", "age", "battle" or "tribulation".
    std::string ending;
    double rssMib = 0;
  };

  /// Of a life's ordinary battles; the rest were lost or skipped.
  struct Battles {
    int fought = 0;
    int won = 0;
    int outOfBouts = 0;
  };

  /// `tellsStory` prints every story box.
  Journal(PlayRun& run, bool tellsStory);

  /// Game seconds since anything of the character, a battle or an expedition last changed.
  double SecondsWithoutProgress() const { return run.Seconds() - lastProgressAt; }

  std::vector<Life> lives;
  Battles battles;

 private:
  void WatchLife();
  void WatchBattle();
  void WatchProgress();
  void TellStory();

  PlayRun& run;
  /// The life as it was a frame ago; its end wipes the records at once.
  Life current;
  int tapsBeforeLife = 0;
  Ref<Component> countedBattle;
  std::vector<int> progress;
  double lastProgressAt = 0;
  Ref<Node> lastToldBox;
};

}  // namespace qingya
