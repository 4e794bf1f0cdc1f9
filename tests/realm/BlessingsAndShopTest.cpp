/*
 * Walks through the realm's blessing offers, faction skills and shop by tapping the screens and
 * then reading the run's state. Blessings of the run's own faction raise blessTypeCount, and the
 * third one starts a reel that leads to UIExperienceSkillPopup and sets the count back to 0. Tests
 * that need a certain outcome install small fixture tables or preset the count, which has to
 * happen before the screen opens or is refreshed.
 */
#include "realm/RealmTest.h"
#include "realm/screens/UIExperienceBless.h"
#include "realm/screens/UIExperienceDramaShop.h"
#include "realm/screens/UIExperienceSkillPopup.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using testing::HasSubstr;

class Blessings : public RealmTest {
 protected:
  void Offer(const std::vector<float>& weights = {1, 0, 0, 0, 0, 0}) {
    Open<UIExperienceBless>([weights](UIExperienceBless& offer) { offer.Init(weights); });
    Wait(0.4f);
  }
  /// Leaves one faction, the run's own, with one blessing.
  static void KeepOneBlessing() {
    FixtureTables::Install("faction_mj", "ID,Icon\nsword,faction_sword");
    FixtureTables::Install(
        "fate_mj", "ID,Name,Type,Price,Mark,Param0,Des1,Icon\n1,独苗,1,5,sword,0.04,暴击+{0},bless_sword_1");
    // This matches the Mark of the only blessing, so taking it counts toward the run's own
    // faction.
    ExperienceGameDataManager::SetSkillType("sword");
  }
};

using RealmShop = Blessings;

TEST_F(Blessings, TheFactionsCanBeDrawnAgainAndOneIsJoined) {
  MakeMighty();
  TapGo();
  player.Tap("UIExperienceSkill/refresh");
  Wait(0.5f);
  Shot("UIExperienceSkill");
  EXPECT_EQ(services.videosShown, 1);
  ChooseFaction();
  EXPECT_FALSE(Run().skillTypeID.empty());
}

TEST_F(Blessings, OneCardMayBeTurnedForFreeAndTheSelectedOneIsTaken) {
  EnterRealm();
  Offer({0.1f, 0.3f, 0.3f, 0.2f, 0.1f, 0});
  // The second card is selected from the start, so taking the third one later proves that a tap
  // moves the selection.
  EXPECT_TRUE(Player::Has("itemList[1]/select"));
  Shot("UIExperienceBless");
  const std::string before = Player::TextOf("itemList[0]");
  player.Tap("itemList[0]/refresh");
  player.Tap("UIExperienceBless/ad");
  Wait(0.6f);
  EXPECT_NE(Player::TextOf("itemList[0]"), before);
  EXPECT_FALSE(Player::Has("UIExperienceBless/refresh"));

  player.Tap("itemList[2]/name");
  const std::string name = Player::TextOf("itemList[2]/name");
  player.Tap("UIExperienceBless/sure");
  player.Tap("buffList/icon_btn");
  Wait(0.3f);
  EXPECT_THAT(Player::TextOf("UIEquipInfoPopup"), HasSubstr(name));
}

TEST_F(Blessings, EmptyCardsAreHiddenAndWithoutAnOfferThePanelCloses) {
  KeepOneBlessing();
  Offer();
  EXPECT_EQ(Player::FindAll("UIExperienceBless/itemList").size(), 1u);
  // Param0 fills the {0} of the description as a percentage: 0.04 becomes 4%.
  EXPECT_TRUE(Player::Sees("暴击+4%"));
  player.Tap("UIExperienceBless/sure");
  Wait(1);
  EXPECT_EQ(Run().blessTypeCount, 1);
  EXPECT_FALSE(Player::Has("UILotteryPopup"));

  // The only blessing is already owned, so nothing is left to offer and the panel closes by
  // itself.
  Offer();
  EXPECT_FALSE(UIManager::IsShown<UIExperienceBless>());
}

TEST_F(Blessings, TheThirdOfTheOwnFactionWinsARealmSkillThatMayBeDrawnAgain) {
  EnterRealm();
  KeepOneBlessing();
  // Two are counted already, so the blessing taken next is the third.
  Run().blessTypeCount = 2;
  Offer();
  player.Tap("UIExperienceBless/sure");
  ASSERT_TRUE(WaitFor<UIExperienceSkillPopup>(20));
  player.Tap("UIExperienceSkillPopup/ad");
  Wait(1);
  ASSERT_TRUE(WaitFor<UIExperienceSkillPopup>(20));
  Wait(0.3f);
  Shot("UIExperienceSkillPopup");
  // The name is read after the second draw, because that skill replaces the first and only one
  // ends up in skillList.
  const std::string name = Player::TextOf("blessItem/name");
  player.Tap("UIExperienceSkillPopup/sure");
  EXPECT_EQ(Run().skillList.size(), 1u);
  EXPECT_EQ(Run().blessTypeCount, 0);

  player.Tap("buffList/skills/icon_btn");
  Wait(0.3f);
  EXPECT_THAT(Player::TextOf("UIEquipInfoPopup"), HasSubstr(name));
}

TEST_F(RealmShop, ChargesTheMultipleClosesAfterOnePurchaseAndThenSpinsTheReel) {
  KeepOneBlessing();
  // Price 5 times Multiply 0.5 is 2.5, which rounds half to even to 2, so 10 stones become 8;
  // rounding up would leave 7.
  FixtureTables::Install("shop_mj", "ID,Level,Thing,Thing_n,Multiply,Probability1\n1,2,5,1,0.5,1");
  Run().blessTypeCount = 2;
  Role().fairyStone = 10;
  Open<UIExperienceDramaShop>();
  Wait(1);
  EXPECT_THAT(Player::TextOf("itemGroup/fairyPrice"), HasSubstr("2")) << "2.5 rounds to the even side";
  player.Tap("itemGroup/icon_Btn");
  player.Tap("UIEquipInfoPopup/buyAndEquip");
  EXPECT_EQ(Role().fairyStone, 8);
  EXPECT_FALSE(UIManager::IsShown<UIExperienceDramaShop>());
  EXPECT_TRUE(WaitFor<UIExperienceSkillPopup>(20));
}

TEST_F(RealmShop, OnlyABlessingWearsABadgeAndWaresBeyondTheSlotsAreDropped) {
  EnterRealm();
  Run().blessTypeCount = 1;
  Open<UIExperienceDramaShop>();
  Wait(1.2f);
  Shot("UIExperienceDramaShop");
  EXPECT_TRUE(Player::Has("itemGroup/typeIcon"));

  // Two rows of four make eight wares, more than the shop has slots for, and none of them is a
  // blessing. The shop is already open, so its refresh has to draw from the table anew.
  FixtureTables::Install("shop_mj", "ID,Level,Thing,Thing_n,Multiply,Probability2\n1,2,1,4,1,1\n2,2,1,4,1,1");
  player.Tap("UIExperienceDramaShop/refresh");
  Wait(0.3f);
  EXPECT_FALSE(Player::Has("itemGroup/typeIcon"));
  EXPECT_THAT(Player::TextOf("randomCountText"), HasSubstr("1/3"));
}

}  // namespace
}  // namespace qingya
