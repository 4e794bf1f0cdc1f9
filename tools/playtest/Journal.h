#pragma once

#include <set>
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

  /// Whether play has come to nothing new for a minute, or a life has gone on for hours. Going round in
  /// circles is no progress, and neither is tapping the same option again.
  bool IsStalled() const;
  /// Begins the minute afresh, after play that was not meant to get anywhere.
  void ExpectProgress();
  /// How often the story, of a life or a secret realm, has moved on since then.
  int StorySteps() const { return storySteps; }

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
  double lifeBeganAt = 0;
  std::size_t storyPoint = 0;
  int storySteps = 0;
  /// Hashes of the states that this life has been in.
  std::set<std::size_t> states;
  double lastProgressAt = 0;
  Ref<Node> lastToldBox;
};

}  // namespace qingya
