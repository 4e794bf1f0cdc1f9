/*
 * Plays the item screens as a player would: it opens a popup, shop, knapsack or sheet, taps its
 * parts by name, and compares what is shown with the life's record. The fixture starts a life on
 * fake services and supplies helpers that draw pieces and skills, dress the character and open
 * screens. Screens are reused between openings, so several tests open the same one twice to see
 * that nothing of the first visit remains. The waits let entrances, delayed rewards and toasts
 * take their course before a check.
 */
#include "data/records/BoxData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "life/BoxManager.h"
#include "life/DramaManager.h"
#include "life/GameItemManager.h"
#include "life/ItemTrade.h"
#include "life/PropManager.h"
#include "life/screens/AwardItem.h"
#include "life/screens/UIAwardPopup.h"
#include "life/screens/UIDramaRecord.h"
#include "life/screens/UIDramaShop.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIHintPanel.h"
#include "life/screens/UIKnapsack.h"
#include "life/screens/UIRoleProperty.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ItemScreens : public GameTest {
 protected:
  // The realm that pieces and skills are drawn for. The started life can wear them, while one
  // realm higher is refused.
  static constexpr int kRealm = 3;

  ItemScreens() {
    SetUpScreens();
    services.InstallStarted();
    StartLife(10, 48);
  }

  static GameData& Life() { return GameDataManager::Data(); }

  // Limits the secret realm affix to Dodge, so that this part of a piece does not vary with
  // chance.
  static GameItemPtr Piece(EquipType slot, int quality, int realm = kRealm) {
    return BoxManager::GetRandomEquip(slot, quality, realm, {static_cast<int>(BattleAffixType::Dodge)});
  }

  // at(0) makes an empty draw fail here instead of handing a missing skill to the test.
  static GameItemPtr Skill(SkillPartType part, int quality) {
    return GameItemManager::GetRandomSkill(1, quality, kRealm, part).at(0);
  }

  // Fills the five equipment slots with rising quality, starting at 2 for slot 0, then two skills
  // of different parts and a main skill. Tests rely on the resulting count of seven worn items,
  // which leaves the main skill out.
  static void DressUp() {
    for (int i = 0; i < static_cast<int>(EquipType::Count); ++i)
      GameDataManager::Equip(Piece(EquipType(i), i + 2));
    GameDataManager::EquipSkill(Skill(SkillPartType::Attack, 3));
    GameDataManager::EquipSkill(Skill(SkillPartType::Help, 4));
    GameDataManager::SetMainSkill(GameItemManager::GetRandomMainSkill(5)->id);
  }

  // Converts to a whole number in the way the screens print it, so that it can be compared with
  // their text.
  static int Power() { return FloatExtension::ToInt32(GameDataManager::GetBattlePower()); }

  // isCheck opens the popup for looking only, without the buttons to sell or equip.
  UIEquipInfoPopup& View(const GameItemPtr& item, bool isCheck) {
    return Open<UIEquipInfoPopup>([=](UIEquipInfoPopup& popup) { popup.Init(item, isCheck, true); });
  }

  void Offer(const GameItemPtr& item, int price) {
    Open<UIEquipInfoPopup>([=](UIEquipInfoPopup& popup) { popup.InitShop(item, PriceType::Fairy, price); });
  }

  // Waits out the stall's entrance, so that its parts are at rest before a test taps or measures
  // them.
  void MeetMerchant(DramaShopType kind) {
    Open<UIDramaShop>([=](UIDramaShop& shop) { shop.Init(kind); });
    Wait(1);
  }

  FakeServices services;
};

TEST_F(ItemScreens, AnUpgradeIsComparedAndGainsThePowerItPromised) {
  DressUp();
  const GameItemPtr upgrade = Piece(EquipType::Weapon, 6);
  // One affix each for attack, resistance and secret realm, so the popup has a line of every group
  // to show.
  upgrade->equipData->affixDataList = {
      {BattleAffixType::Crit}, {BattleAffixType::StunDefense}, {BattleAffixType::Dodge}};
  // The piece has to be the pending box prize for the later check that equipping clears it.
  GameDataManager::SetBoxGameItem(upgrade);
  View(upgrade, false);
  Shot("UIEquipInfoPopup");
  EXPECT_TRUE(player.Has("equipInfoPanel") && player.Has("attackPropertyItem/up") && player.Has("mi"));
  // The promise is read while the old weapon is still worn. Its leading plus is checked as text,
  // and std::stoi accepts it when the number is compared with the real gain.
  const std::string promise = player.TextOf("battleNum/propertyValue");
  const int before = Power();

  // Switches automatic selling off, which the record must show after equipping.
  player.Tap("sellToggle");
  player.Tap("equip");
  EXPECT_THAT(promise, StartsWith("+"));
  EXPECT_EQ(Power() - before, std::stoi(promise));
  EXPECT_FALSE(BoxDataManager::Data().isAutoSell);
  EXPECT_FALSE(Life().boxGameItem);

  // The same piece is now worn, so there is nothing to compare it with or to equip, and selling is
  // the action left. The expected purse is worked out before the tap, because selling empties the
  // slot.
  View(upgrade, false);
  for (const char* part : {"equip", "sellToggle", "battleNum", "attackPropertyItem/up", "equipInfoPanel"}) {
    EXPECT_FALSE(player.Has(part)) << part;
  }
  const int stones = Life().fairyStone + std::stoi(player.TextOf("sellPrice"));
  player.Tap("sell");
  EXPECT_EQ(Life().fairyStone, stones);
  EXPECT_FALSE(GameDataManager::GetEquip(EquipType::Weapon));
}

TEST_F(ItemScreens, AViewOffersNothingAndItsActionsLastOneOpening) {
  DressUp();
  int closings = 0;
  int discards = 0;
  UIEquipInfoPopup& popup = View(Skill(SkillPartType::Attack, 5), true);
  // Both actions belong to this opening. Discarding runs each of them once; the second opening
  // must show no discard button, and closing it must not raise either count.
  popup.SetCloseAction([&] { ++closings; });
  popup.ShowDiscard([&] { ++discards; });
  EXPECT_TRUE(player.Has("battleNum"));
  EXPECT_FALSE(player.Has("sell") || player.Has("equip") || player.Has("equipInfoPanel"));
  player.Tap("discard");

  View(GameItemManager::ToGameItemData(*StaticData::GetInfoList<fate_mj_Info>().back()), true);
  Shot("UIEquipInfoPopup_blessing");
  EXPECT_TRUE(player.Has("typeIcon"));
  EXPECT_FALSE(player.Has("discard"));
  // A tap beside the panel closes it.
  player.TapAt({0, -620});
  EXPECT_FALSE(UIManager::IsShown<UIEquipInfoPopup>());
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(discards, 1);
}

TEST_F(ItemScreens, ARefusedPurchaseCostsNothing) {
  Life().fairyStone = 100;
  // The price equals the purse, so the realm is the sole ground for refusal.
  Offer(Piece(EquipType::Weapon, 1, kRealm + 1), 100);
  player.Tap("buyAndEquip");
  EXPECT_TRUE(WaitUntil([] { return Player::Sees("当前境界不足，无法装备！"); }));

  Offer(Piece(EquipType::Weapon, 1), 100);
  // No room at all makes the knapsack the obstacle, for a piece that can be worn and paid for.
  Life().knapsackData.knapsackCount = 0;
  player.Tap("buyAndEquip");
  EXPECT_TRUE(WaitUntil([] { return Player::Sees("背包位置达到上限"); }));

  // Room is restored first, or the knapsack would refuse again. A price of 101 against 100 stones
  // then misses by one and brings up the offer of more stones.
  Life().knapsackData.knapsackCount = GameKnapsackData::kStartCapacity;
  Offer(Piece(EquipType::Weapon, 1), 101);
  player.Tap("buyAndEquip");
  EXPECT_TRUE(WaitFor<UIGetFairyStone>());
  EXPECT_EQ(Life().fairyStone, 100);
  EXPECT_FALSE(GameDataManager::GetEquip(EquipType::Weapon));
}

TEST_F(ItemScreens, TheMerchantChargesTheDiscountedPriceAndLeaves) {
  constexpr int kPurse = 88000;
  Life().fairyStone = kPurse;
  DressUp();
  // Without automatic selling the replaced piece stays in the knapsack, so the change in the purse
  // is exactly the price paid.
  BoxDataManager::SetAutoSell(false);
  // Half off for one use. The stall goes on listing the full price, and the discount is applied
  // when the ware is paid for.
  PropManager::AddPropEffect(PropEffectType::ShopDiscount, {.effectValue2 = 0.5f, .count = 1});
  MeetMerchant(DramaShopType::Equip);
  Shot("UIDramaShop");
  const int listed = std::stoi(player.TextOf("itemGroup[4]/fairyPrice"));
  // The ware is kept before the purchase, because the merchant leaves afterwards and the slot can
  // no longer be asked.
  const GameItemPtr ware = player.Find("itemGroup[4]").GetComponent<AwardItem>()->Info();

  player.Tap("itemGroup[4]/icon_Btn");
  Wait(0.5f);
  Shot("UIEquipInfoPopup_purchase");
  player.TapText("购买并装备");
  EXPECT_TRUE(ware->IsWorn());
  EXPECT_EQ(kPurse - Life().fairyStone, FloatExtension::ToInt32(listed * 0.5f));
  EXPECT_THAT(player.TextOf("UIDramaShop/fairyStone"), HasSubstr(std::to_string(Life().fairyStone)));
  EXPECT_FALSE(UIManager::IsShown<UIDramaShop>());
}

TEST_F(ItemScreens, ADiscountBeyondTheWholePriceMakesAWareFreeButNeverPays) {
  constexpr int kPurse = 500;
  Life().fairyStone = kPurse;
  DressUp();
  BoxDataManager::SetAutoSell(false);
  // Three times the price taken off would leave minus twice the price. The cost has to stop at
  // zero, so the purse stays at 500 and doesn't grow.
  PropManager::AddPropEffect(PropEffectType::ShopDiscount, {.effectValue2 = 3, .count = 1});
  MeetMerchant(DramaShopType::Equip);
  const GameItemPtr ware = player.Find("itemGroup[4]").GetComponent<AwardItem>()->Info();
  player.Tap("itemGroup[4]/icon_Btn");
  Wait(0.5f);
  player.TapText("购买并装备");
  EXPECT_TRUE(ware->IsWorn());
  EXPECT_EQ(Life().fairyStone, kPurse);
}

TEST_F(ItemScreens, EachVisitHasThreeRefreshes) {
  MeetMerchant(DramaShopType::Medicine);
  // Three taps each show a video; the fourth shows none and meets the toast about the limit
  // instead.
  for (int i = 0; i < 4; ++i) {
    player.Tap("refresh");
    Wait(0.3f);
  }
  EXPECT_EQ(services.videosShown, 3);
  EXPECT_TRUE(player.Sees("3/3") && player.Sees("刷新次数已达上限"));

  player.Tap("close2");
  // The count belongs to the visit, so coming back to the merchant starts again at 0/3.
  MeetMerchant(DramaShopType::Skill);
  EXPECT_TRUE(player.Sees("0/3"));
  const int stones = Life().fairyStone;
  player.Tap("addFairyStone");
  EXPECT_TRUE(WaitFor<UIAwardPopup>());
  EXPECT_EQ(Life().fairyStone - stones, 5000);
}

TEST_F(ItemScreens, RewardsShowTheFairyStonesAsWrittenWhileTheFatesBonusIsCredited) {
  FixtureTables::Install("fate", "ID,EffectType,Param0\n1,55,50%");  // half as many again of every gain
  FateDataManager::SetFateID({1});
  MeetMerchant(DramaShopType::Skill);
  int stones = Life().fairyStone;
  player.Tap("addFairyStone");
  ASSERT_TRUE(WaitFor<UIAwardPopup>());
  // Rewards appear a second after the popup opens, so the amount can't be read sooner.
  Wait(1.2f);
  EXPECT_TRUE(player.Sees("5000"));
  EXPECT_EQ(Life().fairyStone - stones, 7500);
  UIManager::HideUI<UIAwardPopup>();

  // A story's text says the amount as written; half as many again, rounded to even, is credited.
  const std::tuple<const char*, const char*, int> story[] = {{"1:3", "<color=green>灵石+3</color>", 4},
                                                             {"1:+5", "<color=green>灵石++5</color>", 8}};
  // Of 3 stones the fate makes 4.5, credited as 4, and of 5 it makes 7.5, credited as 8. The text
  // puts its own plus before the amount exactly as written, which is why "+5" is told with two.
  for (const auto& [entry, text, credited] : story) {
    stones = Life().fairyStone;
    EXPECT_EQ(DramaManager::GetReward({entry}, ',', true), text);
    EXPECT_EQ(Life().fairyStone - stones, credited) << entry;
  }

  const GameItemPtr piece = Piece(EquipType::Weapon, 4);
  GameDataManager::AddGameItem(piece);
  View(piece, false);
  // The popup quotes the price without the fate's bonus, while the sale below credits more than
  // that.
  EXPECT_EQ(std::stoi(player.TextOf("sellPrice")), ItemTrade::SellPrice(*piece));
  stones = Life().fairyStone;
  player.Tap("sell");
  EXPECT_GT(Life().fairyStone - stones, ItemTrade::SellPrice(*piece));
}

TEST_F(ItemScreens, AnInterruptedEntranceLeavesTheStallInPlace) {
  MeetMerchant(DramaShopType::Prop);
  const float restY = player.Find("refresh").Position().y;
  // Hides the stall before its entrance has run. If the next entrance took the half-way position
  // as its resting place, the buttons would end up shifted.
  Open<UIDramaShop>().Hide();
  MeetMerchant(DramaShopType::Prop);
  EXPECT_FLOAT_EQ(player.Find("refresh").Position().y, restY);
}

TEST_F(ItemScreens, RewardsAppearAfterASecondInReusedSlots) {
  UIAwardPopup::Present(
      {GameItemManager::FairyStones(5000), Piece(EquipType::Ornament, 4), GameItemManager::Atma(300)});
  Wait(0.5f);
  // Half a second in, this tap must not close the popup, since the rewards have not appeared yet.
  // The same tap closes it once they have.
  player.TapAt({0, -600});
  EXPECT_FALSE(player.Has("AwardItem"));
  Wait(0.7f);
  Shot("UIAwardPopup");
  EXPECT_EQ(player.FindAll("AwardItem").size(), 3);
  player.TapAt({0, -600});
  EXPECT_FALSE(UIManager::IsShown<UIAwardPopup>());

  UIAwardPopup::Present({GameItemManager::Atma(8)});
  Wait(1.2f);
  // Three slots were filled before; two of them must be hidden again for a single reward.
  EXPECT_EQ(player.FindAll("AwardItem").size(), 1);
  player.Tap("AwardItem/icon_Btn");
  EXPECT_TRUE(WaitUntil([] { return Player::Sees("【8魂晶】"); }));
}

TEST_F(ItemScreens, TheKnapsackSortsUsesAndGrows) {
  const GameItemList elixirs = GameItemManager::GetRandomProp({1, 1, 1, 1, 1, 0}, 7, {PropType::Medicine});
  // The list holds shared items, so this count is also the one that reaches the knapsack. Using
  // one elixir later brings it from 3 to 2.
  elixirs[0]->count = 3;
  GameItemManager::AddGameItem(AwardSourceType::Test, elixirs, false);
  DressUp();
  Open<UIKnapsack>();
  Shot("UIKnapsack");
  // Indexes start at 0: the five pieces of equipment fill 0 to 4 and the first skill follows at 5.
  // Five pieces and two skills make the seven worn marks.
  EXPECT_EQ(player.Find("itemGroup[5]").GetComponent<AwardItem>()->Info()->type, GameItemType::Skill);
  EXPECT_EQ(player.FindAll("putOn").size(), 7);

  player.TapText("道具");
  player.Tap("itemGroup/icon_Btn");
  player.Tap("use");
  EXPECT_THAT(player.TextOf("itemGroup/count"), StartsWith("2"));

  const std::size_t locks = player.FindAll("ad").size();
  // Tapping a lock adds one place to the knapsack and leaves one lock fewer.
  player.Tap("ad");
  Wait(0.3f);
  Shot("UIKnapsack_locks");
  EXPECT_EQ(Life().knapsackData.knapsackCount, GameKnapsackData::kStartCapacity + 1);
  EXPECT_EQ(player.FindAll("ad").size(), locks - 1);
}

TEST_F(ItemScreens, ThePropThatOpensTheLoversRecordIsKept) {
  // Finds the prop by its effect, so the test does not depend on a fixed id in the shipped table.
  const auto* row = StaticData::GetInfoWhere<prop_Info>(
      [](const prop_Info& prop) { return prop.EffectType == static_cast<int>(PropEffectType::Feeling); });
  GameDataManager::AddGameItem(GameItemManager::ToGameItemData(*row));
  Open<UIKnapsack>();
  player.Tap("itemGroup/icon_Btn");
  player.Tap("use");
  EXPECT_TRUE(WaitFor<UIDramaRecord>());
  // Using this prop opens a screen and must not consume it, unlike the elixir in the test before.
  EXPECT_TRUE(GameDataManager::GetGameItem(GameItemType::Prop, row->ID));
}

TEST_F(ItemScreens, TheCharacterSheetFollowsWhatIsWorn) {
  Open<UIRoleProperty>();
  Shot("UIRoleProperty_bare");
  EXPECT_FALSE(player.Has("weapon"));
  // The sheet is closed while the character is dressed, so the second opening has to build
  // everything anew from the record.
  player.Tap("UIRoleProperty/close");
  Wait(0.3f);

  DressUp();
  for (int id = 1; id <= 9; ++id) FateDataManager::AddFateID(id * 8);
  Life().roleExp = 150;
  Open<UIRoleProperty>();
  Shot("UIRoleProperty");
  EXPECT_TRUE(player.Has("weapon"));
  EXPECT_EQ(player.Find("sitPos").ChildCount(), 1);
  EXPECT_TRUE(player.TextOf("expProgressText").starts_with("150/"));
  EXPECT_EQ(std::stoi(player.TextOf("fightingText")), Power());
  // Compared with the record's own list, as the number of fates kept is for FateDataManager to
  // decide.
  EXPECT_EQ(player.FindAll("fateGroup").size(), FateDataManager::Data().fateList.size());
}

TEST_F(ItemScreens, AHintShowsOnlyWhatMovedAndANewOneRestartsItsTime) {
  Open<UIHintPanel>();
  // This first hint starts the clock. The gain in power a second later has to restart it, or the
  // hint would already be fading at the check two seconds in.
  GameDataManager::Equip(Piece(EquipType::Weapon, 4));
  Wait(1);
  const int attack = GameDataManager::GetRoleBattleInfo().attack;
  GameDataManager::AddPower(PropertyChangeType::Test, 12);
  Wait(1);
  Shot("UIHintPanel");
  EXPECT_EQ(std::stoi(player.TextOf("propertyItemGroup/propertyValue")),
            GameDataManager::GetRoleBattleInfo().attack - attack);
  // A change in power must not list properties that stayed the same.
  EXPECT_LT(player.FindAll("propertyItemGroup").size(), 4);
  EXPECT_EQ(player.Find("fightItem").Alpha(), 1);

  // Announces a change although nothing moved. That must not renew the hint, so by two seconds
  // after the last real gain it has faded.
  EventSystem::Broadcast(Const::Event_RoleInfoChanage);
  Wait(1);
  EXPECT_EQ(player.Find("fightItem").Alpha(), 0);
}

}  // namespace
}  // namespace qingya
