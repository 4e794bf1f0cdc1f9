/*
 * Checks what becomes of an item once it is used, delivered, worn or sold. Props pass through
 * PropManager, which applies them at once or keeps an effect for some years or uses; ItemTrade
 * equips pieces, sells or keeps the replaced one, and hands over purchases. Both work on the one
 * static life record that the tests read back.
 */
#include "life/ItemTrade.h"

#include "data/records/BoxData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/RecordTest.h"
#include "engine/system/Random.h"
#include "life/PropManager.h"

namespace qingya {
namespace {

using FixtureTables::Install;
using testing::ElementsAre;

class Items : public RecordTest {
 protected:
  // The values are the ids of the rows in the prop table below, so the order of the two must
  // match.
  enum Prop { kTalisman = 1, kPowerElixir, kWine, kCoupon, kCoin };

  Items() {
    Install("equip", "ID,Level,Sell,Attack\n1,1,100,10\n2,1,999,50\n3,2,0,90");
    Install("prop",
            "ID,Type,EffectType,EffectParam1,EffectParam2,EffectParam3\n"
            "1,2,1\n2,1,12,10,20\n3,2,2,,15%\n4,2,9,,20%,2\n5,2,6,,50%,3");
  }

  // Equips directly, without the selling in ItemTrade, and returns the piece so that a test can
  // recognise it later.
  static GameItemPtr Wear(int id) {
    GameItemPtr piece = NewEquip(id);
    GameDataManager::Equip(piece);
    return piece;
  }

  GameData& life = GameDataManager::Data();
};

TEST_F(Items, AFateStrengthensElixirsButNoOtherProp) {
  GiveFates({{FateEffectType::TakeMedicineEffect, "2"}});
  Random::Script({1});
  PropManager::Use(kPowerElixir);
  // The elixir gives 10 to 20 by itself, so 21 can't be reached without the fate.
  EXPECT_EQ(life.power, 21);

  life.mood = 50;
  PropManager::Use(kWine);
  // Wine adds 15 points, a share of a full 100 and not of the present 50, and the fate leaves it
  // alone.
  EXPECT_EQ(life.mood, 65);
}

TEST_F(Items, APropLastsItsYearsOrItsUses) {
  PropManager::Use(kCoin);
  PropManager::Use(kCoupon);
  // Each round makes one delivery and lets one year pass. That uses up the coupon's 2, while the
  // coin, good for 3 years, has 1 left.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(PropManager::GetPropEffect(PropEffectType::ShopDiscount).effectValue2, 0.2f);
    ItemTrade::Deliver(NewProp(kWine));
    PropManager::PassTime();
  }
  EXPECT_EQ(PropManager::GetPropEffect(PropEffectType::ShopDiscount).effectValue2, 0);
  EXPECT_EQ(PropManager::GetPropEffect(PropEffectType::GainFairyStone).time, 1);
}

TEST_F(Items, EachTalismanForgivesOneDefeat) {
  GameDataManager::AddGameItem(NewProp(kTalisman, 2));
  // Asking for an effect that no held prop has must not consume a talisman. Asking for Help does
  // use one up, so two talismans answer true twice.
  EXPECT_FALSE(PropManager::GetPropPassivityEffect(PropEffectType::Luck));
  for (const bool isForgiven : {true, true, false}) {
    EXPECT_EQ(PropManager::GetPropPassivityEffect(PropEffectType::Help), isForgiven);
  }
}

TEST_F(Items, AutoSellPaysThePriceOfThePieceThatCameOff) {
  GiveFates({{FateEffectType::Sell, "0.5"}});
  Wear(1);
  ItemTrade::EquipAndSell(NewEquip(2));
  // The piece that came off sells for 100, raised by half through the fate to 150. The new piece's
  // price of 999 plays no part.
  EXPECT_EQ(life.fairyStone, 150);
  EXPECT_EQ(life.knapsackData.ItemCount(), 1);

  BoxDataManager::SetAutoSell(false);
  ItemTrade::EquipAndSell(NewEquip(1));
  EXPECT_EQ(life.fairyStone, 150);
  EXPECT_EQ(life.knapsackData.ItemCount(), 2);
}

TEST_F(Items, EquippingIntoAFullKnapsackChangesNothing) {
  const GameItemPtr worn = Wear(1);
  // Worn pieces take up room too, so a single place is already full. The check has to come before
  // the swap: slot, prize and purse all stay as they were.
  life.knapsackData.knapsackCount = 1;
  const GameItemPtr prize = NewEquip(2);
  GameDataManager::SetBoxGameItem(prize);

  ItemTrade::EquipAndSell(prize);
  EXPECT_THAT(toasts, ElementsAre("背包位置达到上限"));
  EXPECT_EQ(GameDataManager::GetEquip(EquipType::Weapon), worn);
  EXPECT_EQ(life.boxGameItem, prize);
  EXPECT_EQ(life.fairyStone, 0);
}

TEST_F(Items, ABoughtElixirIsSwallowedAndSparesThoseInTheKnapsack) {
  Install("task", "ID,Task,Param0\n1,7,5");
  GameTaskDataManager::SetTask(1);
  GameDataManager::AddGameItem(NewProp(kPowerElixir));

  ItemTrade::Deliver(NewProp(kPowerElixir));
  // Ten is the least the elixir can give. The one in the knapsack keeps its count of 1, so the
  // delivered elixir itself was swallowed, and the task counts it once.
  EXPECT_GE(life.power, 10);
  EXPECT_EQ(GameDataManager::GetGameItem(GameItemType::Prop, kPowerElixir)->count, 1);
  EXPECT_EQ(GameTaskDataManager::Data().progress, 1);
}

}  // namespace
}  // namespace qingya
