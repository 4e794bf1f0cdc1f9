/*
 * Brings a character to the life screen and offers the steps that the realm tests share.
 * EnterRealm builds on TapGo and ChooseFaction and leaves the run at its first text; WaitForHome
 * closes the round.
 */
#include "realm/RealmTest.h"

#include "life/GameItemManager.h"
#include "life/screens/UIGame.h"
#include "life/screens/UISwitch.h"
#include "realm/screens/UIExperience.h"
#include "realm/screens/UIExperiencePopup.h"
#include "support/Lives.h"

namespace qingya {

RealmTest::RealmTest() {
  SetUpScreens();
  services.InstallStarted();
  StartLife(5, 24);
  Open<UIGame>();
}

void RealmTest::MakeMighty() { GameDataManager::SetProperty(90000, 90000, 90000, 90000); }

void RealmTest::FindStones(int count) {
  ExperienceGameDataManager::AddGameItemAward(GameItemManager::FairyStones(count));
}

// Tapping the name first picks the card, and the go button is then tapped without an index.
void RealmTest::TapGo(int card) {
  Open<UIExperiencePopup>();
  Wait(1);
  player.Tap(fmt::format("UIExperienceItem[{}]/name", card));
  player.Tap("UIExperienceItem/go");
}

void RealmTest::EnterRealm() {
  TapGo();
  Wait(0.1f);
  // The warning comes up for a weak character and not for a mighty one, so both kinds of test can
  // enter this way.
  if (Player::Has("UIExperienceFighting")) player.Tap("UIExperienceFighting/start");
  ChooseFaction();
}

void RealmTest::ChooseFaction() {
  player.Tap("UIExperienceSkill/select");
  Wait(0.3f);
}

void RealmTest::Continue() {
  Wait(1);
  player.Tap("UIExperience/continueBtn");
  Wait(0.4f);
}

// The life screen may already be shown while the realm or the switch between screens is still
// there, so all three are checked.
bool RealmTest::WaitForHome() {
  return WaitUntil([] {
    return UIManager::IsShown<UIGame>() && !UIManager::GetBase<UIExperience>() &&
           !UIManager::IsShown<UISwitch>();
  });
}

}  // namespace qingya
