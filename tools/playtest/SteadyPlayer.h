#pragma once

#include <set>

#include "Dice.h"
#include "PlayRun.h"
#include "data/records/GameItemData.h"

namespace qingya {

/// Plays sensibly and watches no videos: wears what is better, takes what is free, buys talents and enters
/// secret realms. It looks at the records to decide, as a person would read the screen, but acts only by
/// taps.
class SteadyPlayer {
 public:
  SteadyPlayer(PlayRun& played, std::uint64_t seed) : run(played), dice(seed) {}

  /// One tap, if there is something to tap, and a moment's pause.
  void Act();

 private:
  using Habit = bool (SteadyPlayer::*)();

  bool ActOn(const std::string& panel);
  /// The first of these controls of the front panel that takes a tap.
  bool Tap(std::initializer_list<std::string_view> names);
  bool TapAnythingFree();
  bool ChooseOption();
  /// True the first time that it is asked in a life, so that a fruitless errand is not run for ever.
  bool IsNew(const std::string& errand);

  bool AtHome();
  bool BuyTalents();
  bool CreateCharacter();
  bool Live();
  bool Explore();
  bool ChooseBlessing();
  bool TidyKnapsack();
  bool WeighItem();
  bool Shop();
  bool Fight();
  bool FaceTribulation();
  bool PickMainSkill();
  bool ChooseSecretRealm();

  bool NeedsAttention(const GameItemPtr& item) const;

  PlayRun& run;
  Dice dice;
  std::string front;
  double lastTapAt = 0;
  int life = -1;
  std::set<std::string> errandsRun;
};

}  // namespace qingya
