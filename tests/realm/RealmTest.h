#pragma once

#include <string>

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "support/FakeServices.h"
#include "support/GameTest.h"

namespace qingya {

/// A character on the life screen who has just become old enough for the first secret realm.
class RealmTest : public GameTest {
 protected:
  RealmTest();

  static ExperienceGameData& Run() { return ExperienceGameDataManager::Data(); }
  static GameData& Role() { return GameDataManager::Data(); }
  /// Strong enough to win every battle with one blow.
  static void MakeMighty();
  /// Adds loot that is easy to recognise when it is paid.
  static void FindStones(int count);

  /// Opens the list and taps the go button of a card.
  void TapGo(int card = 0);
  /// Goes into the first secret realm, and joins the first faction on offer.
  void EnterRealm();
  void ChooseFaction();
  /// Taps the continue button once everything has come to rest.
  void Continue();
  /// Waits until the expedition is over and the life screen is back.
  [[nodiscard]] bool WaitForHome();

  FakeServices services;
};

}  // namespace qingya
