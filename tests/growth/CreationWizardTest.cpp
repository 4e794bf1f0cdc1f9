/*
 * Plays the character creation screens through taps and checks what ends up in the role and fate
 * records. GoToStep opens a new wizard at one of its three steps: looks and nature, fates, then
 * spirit roots. Chosen fates are stored when the second step is confirmed, while the role stays
 * untouched until the third. Cards are dealt with an animation, so most helpers wait for it to
 * end, and tests that tap during a deal do so on purpose.
 */
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "growth/screens/UIDetailProperty.h"
#include "growth/screens/UIFateInfoPanel.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/screens/UIGame.h"
#include "life/screens/UILotteryPopup.h"
#include "support/FakeServices.h"
#include "support/GameTest.h"
#include "support/Lives.h"
#include "support/Talents.h"

namespace qingya {
namespace {

using namespace testing;

// Long enough for a deal to finish. Taps made earlier can be ignored, as the reroll and root tests
// show.
constexpr float kDealSeconds = 1.2f;

class CreationWizard : public GameTest {
 protected:
  CreationWizard() {
    services.Install();
    SetUpScreens();
  }

  /// Opens a fresh wizard and confirms the steps before `step`.
  void GoToStep(int step) {
    // The old wizard is destroyed rather than hidden, so that Open starts again from the first
    // step when a test calls this repeatedly.
    UIManager::Destroy<UIRoleCreation>();
    Step();
    Open<UIRoleCreation>();
    for (int done = 1; done < step; ++done) player.Tap("next");
    Wait(kDealSeconds);
  }

  void TapAndSettle(std::string_view path) {
    player.Tap(path);
    Wait(kDealSeconds);
  }

  /// Also on a control that is switched off.
  void Poke(std::string_view path, int times = 1) {
    for (int tap = 0; tap < times; ++tap) {
      player.TapAt(Player::Find(path).WorldPosition());
      Step();
    }
  }

  void TapCode(std::initializer_list<int> buttons) {
    for (const int button : buttons) player.Tap(fmt::format("propertyGroup_Btn[{}]", button));
  }

  static const std::vector<int>& Fates() { return FateDataManager::Data().fateList; }
  static const GameData& Role() { return GameDataManager::Data(); }

  FakeServices services;
};

TEST_F(CreationWizard, ThreeChoicesBecomeALifeThatOnlyThenCountsAsBegun) {
  GoToStep(1);
  TapAndSettle("characterGroup[2]");
  Shot("UIRoleCreation");
  const std::string nature = Player::TextOf("characterGroup[2]");
  TapAndSettle("next");
  Shot("UIRoleCreation_fates");
  TapAndSettle("next");
  TapAndSettle("itemGroup[1]/spiritRootItem_Btn");
  Shot("UIRoleCreation_roots");
  const std::string roots = Player::TextOf("itemGroup[1]");
  EXPECT_EQ(Role().locksId, 0);

  // Drops the fates chosen in step two, since some of them raise spirit roots and the comparison
  // below expects the bare values of the element row.
  FateDataManager::SetFateID({});
  player.Tap("next");
  ASSERT_TRUE(WaitFor<UIGame>());
  EXPECT_FALSE(UIManager::GetBase<UIRoleCreation>());
  EXPECT_EQ(StaticData::GetInfo<roleImage_Info>(Role().locksId)->Type, Role().looks);
  EXPECT_THAT(nature, HasSubstr(StaticData::GetInfo<face_2_Info>(Role().characterId)->Stage));
  // The card shows the row's name first, so the text read before confirming leads back to the row
  // that was picked.
  const auto& picked = *StaticData::GetInfoWhere<element_Info>(
      [&](const element_Info& row) { return roots.starts_with(row.Name); });
  EXPECT_THAT(Role().spiritRoot, FieldsAre(picked.Jin, picked.Mu, picked.Shui, picked.Huo, picked.Tu));
  EXPECT_THAT(services.tracked, IsSupersetOf({"guide:guide_18", "guide:guide_19", "guide:guide_20",
                                              "guide:guide_21", "lv:turn_times_0"}));
}

// The looks and the nature each have a counter of their own. A refill brings it to 3/3, and three
// quick taps then cost only one reroll, because the last two fall into the deal started by the
// first.
TEST_F(CreationWizard, OneRerollIsFreeAndAVideoGivesThree) {
  GoToStep(1);
  EXPECT_THAT(Player::TextOf("randomRole"), HasSubstr("随机生成1/3"));
  player.Tap("randomRole/reroll");
  ASSERT_TRUE(WaitFor<UILotteryPopup>());
  ASSERT_TRUE(WaitUntil([] { return Player::CanTap("randomRole/refill"); }, 20));
  TapAndSettle("randomRole/refill");
  EXPECT_THAT(Player::TextOf("randomRole"), HasSubstr("随机生成3/3"));
  EXPECT_THAT(services.tracked, IsSupersetOf({"iaa:appearance_looks_addtimes", "iaa:reborn_appearance_0"}));

  TapAndSettle("randomCharacter/reroll");
  TapAndSettle("randomCharacter/refill");
  Poke("randomCharacter/reroll", 3);
  EXPECT_THAT(Player::TextOf("randomCharacter"), HasSubstr("2/3")) << "taps during the deal are ignored";
}

TEST_F(CreationWizard, TheFifthCardOpensForThreeHoursAfterAVideoEvenWhenTheClockGoesBackOrOnceByItsSecret) {
  GoToStep(1);
  EXPECT_TRUE(Player::Sees("？？？"));
  TapAndSettle("increase");
  EXPECT_FALSE(Player::Sees("？？？"));
  // A clock set back keeps the bonus, which then lasts three hours from that moment.
  SkipClock(-60);
  GoToStep(1);
  EXPECT_FALSE(Player::Sees("？？？"));
  // The wizard opened after the clock went back restarts the three hours. At 10790 seconds from
  // there the card is still open, and the next skip makes it 10810, which is past 10800.
  SkipClock(3 * 3600 - 10);
  GoToStep(1);
  EXPECT_FALSE(Player::Sees("？？？"));
  SkipClock(20);
  // Four taps on the hidden card do nothing and the fifth opens it. That opening is not kept: the
  // next wizard, taken to step 3, shows the card hidden again.
  for (const int step : {1, 3}) {
    GoToStep(step);
    Poke("cardSlot[4]", 4);
    Wait(kDealSeconds);
    EXPECT_TRUE(Player::Sees("？？？"));
    Poke("cardSlot[4]");
    Wait(kDealSeconds);
    EXPECT_FALSE(Player::Sees("？？？"));
  }
}

// The popup follows the fifth tap with a delay. Leaving the step in the meantime must cancel it,
// or it would appear over the fates.
TEST_F(CreationWizard, TheSecretLooksRollComesOnlyWhileItsStepIsOpen) {
  GoToStep(1);
  Poke("face", 5);
  player.Tap("next");
  EXPECT_FALSE(WaitFor<UILotteryPopup>(3));
  GoToStep(1);
  Poke("face", 5);
  EXPECT_TRUE(WaitFor<UILotteryPopup>(3));
}

// The limit is 3 plus the talent's 1, so the first four cards start out chosen and a fifth is
// refused. Taking back item 0 leaves three, too few to go on. Choosing it again puts fate 11
// behind the others, and four taps on the dialogue raise the limit to 5. The stored order is
// therefore 12, two drawn fates, 11, and item 5.
TEST_F(CreationWizard, ExactlyTheAllowedNumberOfFatesIsChosenAndStoredInOrder) {
  GiveTalents({{TalentEffectType::LockFate, "1"}});
  TalentDataManager::AddLastRetainFate({11, 12});
  GoToStep(2);
  EXPECT_EQ(Player::FindAll("last").size(), 2u);
  Shot("UIRoleCreation_retained");
  player.Tap("item[5]");
  EXPECT_TRUE(WaitUntil([] { return Player::Sees("数量大于4"); }));
  player.Tap("item[0]");
  EXPECT_FALSE(Player::Find("next").GetComponent<Button>()->IsInteractable());
  player.Tap("item[0]");
  Poke("dialogue", 4);
  EXPECT_TRUE(Player::Sees("可选择5项"));
  player.Tap("item[5]");
  player.Tap("next");
  EXPECT_THAT(Fates(), ElementsAre(12, _, _, 11, _));
}

// Five rows are all the hand can hold. After the bonus each of them is taken, a reroll keeps it
// so, and the tap on item 1 must not take one back.
TEST_F(CreationWizard, TakingEveryFateHoldsForAShortHandAndItsRerolls) {
  FixtureTables::Install("fate", "ID,Type,Lock\n1,1,1\n2,1,1\n3,2,1\n4,2,1\n5,3,1");
  GoToStep(2);
  TapAndSettle("increase");
  TapAndSettle("randomFate/reroll");
  player.Tap("item[1]");
  player.Tap("next");
  EXPECT_THAT(Fates(), UnorderedElementsAre(1, 2, 3, 4, 5));
}

// The limit is 3 plus 5, and the first eight cards are already chosen when the step opens.
TEST_F(CreationWizard, EightPicksFromATalentAreStillAChoice) {
  GiveTalents({{TalentEffectType::LockFate, "5"}});
  GoToStep(2);
  player.Tap("next");
  EXPECT_EQ(Fates().size(), 8u);
}

TEST_F(CreationWizard, RootsAreConfirmedOnceAndNeverDuringADeal) {
  GoToStep(2);
  player.Tap("next");
  // This tap lands while the roots are still being dealt, so no life may begin yet.
  Poke("next");
  EXPECT_EQ(Role().locksId, 0);
  Wait(kDealSeconds);

  FixtureTables::Install("fate", "ID,Param0,EffectType\n1,1000,4");
  // Set only now, because confirming step two has already stored that step's own fates.
  FateDataManager::SetFateID({1});
  const Ref<ButtonExt> next = Player::Find("next").GetComponent<ButtonExt>();
  // Calls the handler twice without a frame between, as a double tap could. The fate adds 1000 to
  // jin, so a value of 2000 or more would show that it was applied twice.
  next->onClick();
  next->onClick();
  EXPECT_THAT(Role().spiritRoot.jin, AllOf(Gt(1000), Lt(2000)));
}

TEST_F(CreationWizard, ATapCodeGrantsOneHiddenFateThatOpensTheStory) {
  using enum FateEffectType;
  int button = 0;
  // The order of the elements is the order of the buttons: five taps on button 1, for example,
  // grant a Huo fate. The fate is added at the end of the list, hence back().
  for (const FateEffectType element : {Jin, Huo, Mu, Shui, Tu}) {
    GoToStep(3);
    TapCode({button, button, button, button, button});
    const auto& granted = *StaticData::GetInfo<fate_Info>(Fates().back());
    EXPECT_EQ(granted.EffectType.front(), static_cast<int>(element)) << "button " << button;
    ++button;
  }

  GoToStep(3);
  // A wrong sequence leaves the three chosen fates alone and does not block a right one after it.
  // Once fate 77 is granted, a further valid code adds nothing.
  TapCode({0, 1, 2, 3, 4});
  EXPECT_EQ(Fates().size(), 3u);
  TapCode({3, 0, 4, 2, 1});
  TapCode({1, 1, 1, 1, 1});
  EXPECT_THAT(Fates(), ElementsAre(_, _, _, 77));
  player.Tap("next");
  const std::string heading = "【" + StaticData::GetInfo<fate_Info>(77)->Name + "】";
  EXPECT_TRUE(WaitUntil([&] { return Player::Sees(heading); }));
}

// The entries keep the order of the fate list, so index 6 is fate 70.
TEST_F(CreationWizard, TheDetailSheetListsTheFatesAndExplainsEach) {
  FateDataManager::SetFateID({6, 20, 35, 45, 55, 62, 70, 77, 1});
  StartLife(9, 40);
  Open<UIDetailProperty>();
  EXPECT_THAT(Player::TextOf("power"), StartsWith(std::to_string(Role().power)));
  EXPECT_EQ(Player::FindAll("fateGroup").size(), 9u);
  Shot("UIDetailProperty");
  TapAndSettle("fateGroup[6]/fateItem_Btn");
  EXPECT_THAT(Player::TextOf("UIFateInfoPanel"), HasSubstr(StaticData::GetInfo<fate_Info>(70)->Des1));
  Shot("UIFateInfoPanel");
}

}  // namespace
}  // namespace qingya
