/*
 * Checks the screens that sell talents for atma and the one that offers time travel. Purchases go
 * through the unLock button, which takes the next talent of a track, lowers the atma and adds the
 * ID to the talent records. The tests give an exact amount first, so a purchase too many opens
 * UIGetSuolPopup instead.
 */
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"
#include "growth/screens/UIRoleCreation.h"
#include "growth/screens/UITalent.h"
#include "growth/screens/UITalentPopup.h"
#include "growth/screens/UITimeTravel.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIMainPanel.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "support/FakeServices.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

using namespace testing;

class TalentScreens : public GameTest {
 protected:
  TalentScreens() {
    services.Install();
    SetUpScreens();
  }

  // The track must still have a talent to buy, as the result is dereferenced. It moves on after
  // each purchase, so keep the reference if the old talent is needed later.
  static const m_fate_Info& Next(TalentType track) { return *Talents::NextToBuy(track); }
  static void GiveAtma(int amount) { PlayerDataManager::AddAtma(AwardSourceType::Test, amount); }
  static int Atma() { return PlayerDataManager::Data().Atma; }
  static const std::vector<int>& Bought() { return TalentDataManager::Data().talentList; }

  FakeServices services;
};

TEST_F(TalentScreens, ATrackIsBoughtInOrderAndItsTalentsCanBeSwitched) {
  const auto track = Talents::Track(TalentType::Battle);
  // Pays for exactly two talents and leaves 1, so the third attempt fails and the remainder can be
  // checked.
  GiveAtma(track[0]->Money + track[1]->Money + 1);
  Open<UITalent>();
  // Selecting the third talent only brings a message. The purchases below still take the first and
  // the second.
  player.Tap("click[2]");
  EXPECT_TRUE(WaitUntil([] { return Player::Sees("该天赋未解锁"); }));
  player.Tap("unLock");
  player.Tap("unLock");
  EXPECT_THAT(Bought(), ElementsAre(track[0]->ID, track[1]->ID));
  EXPECT_THAT(Player::TextOf("unlockCount"), StartsWith("2/"));
  EXPECT_THAT(services.tracked, testing::Contains(fmt::format("lv:fate_battle_{}", track[1]->ID)));

  // Bought talents start switched on. The taps turn off the first and the second, then turn the
  // first on again.
  player.Tap("click[0]");
  player.Tap("click[1]");
  player.Tap("click[0]");
  EXPECT_THAT(TalentDataManager::UseTalentList(), ElementsAre(track[0]->ID));
  Wait(4);
  EXPECT_FALSE(Player::Has("talentIconEffect"));
  Shot("UITalent");

  player.Tap("unLock");
  ASSERT_TRUE(WaitFor<UIGetSuolPopup>());
  EXPECT_EQ(Atma(), 1);
  player.Tap("UIGetSuolPopup/close");
  player.Tap("close2");
  EXPECT_TRUE(WaitFor<UIMainPanel>());
}

TEST_F(TalentScreens, ATabThatWasTappedDuringASlideStillAnswersAfterwards) {
  // Completes the Level track, so its tab later shows no unLock button.
  for (const m_fate_Info* talent : Talents::Track(TalentType::Level)) TalentDataManager::UnLock(talent->ID);
  const UITalent& screen = Open<UITalent>();
  const Ref<Node> levelTab = Player::Find("toggleGroup[2]");
  player.Tap("toggleGroup[0]");
  // Comes while the tabs are still sliding and is ignored, so the rebirth talents stay on show.
  // The tab must not be left dead by it, which the same tap proves a second later.
  player.Tap(*levelTab);
  Wait(1);
  EXPECT_EQ(screen.Cards().front()->Info(), &Next(TalentType::Rinne));
  EXPECT_LT(levelTab->Position().x, 0);
  Shot("UITalent_rebirth");

  player.Tap(*levelTab);
  Wait(1);
  // The chosen tab rests at x 0 and the others to the left of it.
  EXPECT_EQ(levelTab->Position().x, 0);
  EXPECT_EQ(Player::FindAll("UITalentItem").size(), Talents::Track(TalentType::Level).size());
  EXPECT_FALSE(Player::Has("unLock"));
  Shot("UITalent_complete");
}

TEST_F(TalentScreens, TheOfferMovesOnToTheOtherCardUntilBothAreBought) {
  // Both are read before anything is bought, because Next would name the following talent
  // afterwards.
  const m_fate_Info &battle = Next(TalentType::Battle), &rebirth = Next(TalentType::Rinne);
  GiveAtma(rebirth.Money);
  Open<UITalentPopup>();
  Wait(1.5f);
  Shot("UITalentPopup");
  player.Tap("click[1]");
  player.Tap("unLock");
  // The first tap spends everything on the rebirth card. The offer then turns to the battle card,
  // which cannot be paid for, so this tap opens UIGetSuolPopup.
  player.Tap("unLock");
  player.Tap("UIGetSuolPopup/close");
  GiveAtma(battle.Money);
  player.Tap("unLock");
  EXPECT_THAT(Bought(), ElementsAre(rebirth.ID, battle.ID));
  EXPECT_FALSE(Player::Find("unLock").GetComponent<Button>()->IsInteractable());
  EXPECT_FALSE(Player::Has("atmaPrice"));
  player.Tap("start");
  EXPECT_TRUE(WaitFor<UIRoleCreation>());
}

TEST_F(TalentScreens, TheDailyCrystalsArePaidOnceADayForAFinishedVideo) {
  UITalentPopup& popup = Open<UITalentPopup>();
  Wait(1);
  // The video closed early must pay nothing and must not use up the day's reward. A total of 1000
  // after both shows that only the finished one counted.
  for (const auto video : {FakeServices::Video::ClosedEarly, FakeServices::Video::Pays}) {
    services.video = video;
    player.Tap("get");
    Wait(1);
  }
  EXPECT_EQ(Atma(), 1000);
  EXPECT_TRUE(Player::Sees("明日刷新"));
  SkipClock(12 * 3600L);
  // The popup has stayed open, so it is shown again to read the new day.
  popup.Show();
  EXPECT_TRUE(Player::Sees("每日魂晶"));
}

TEST_F(TalentScreens, TimeTravelCarriesTheLifeOnAtTheLaterAge) {
  // A best age of 70 lies between the limits 62 and 102, so there is a rebirth to offer.
  HistoryDataManager::SetMaxAge(70);
  StartLife();
  Open<UIGame>();
  player.Tap("continueBtn");
  ASSERT_TRUE(WaitFor<UITimeTravel>());
  Wait(1.5f);
  const int age = UITimeTravel::GetTargetAge();
  EXPECT_TRUE(Player::Sees(fmt::format("直达{}岁", age)));
  Shot("UITimeTravel");

  player.Tap("ad");
  Wait(2);
  EXPECT_FALSE(UIManager::IsShown<UITimeTravel>());
  EXPECT_EQ(GameDataManager::Data().startAge, age);
  // The life goes straight on after the jump, and one year has passed by the time of this check.
  EXPECT_EQ(GameDataManager::Data().age, age + 1);
  EXPECT_TRUE(GameDataManager::GetEquip(EquipType::Weapon));
}

}  // namespace
}  // namespace qingya
