/*
 * Checks the records that follow progress, both within one life and across lives. The first group
 * covers story events, the year plan, the blind box, tasks and offers; the second covers currency,
 * maxima, daily and rebirth rewards, the system shop and account notes. The tests call the static
 * managers and compare whole records, often with exact event lists so that a needless announcement
 * fails too. Some move the clock or restart the engine in between, which makes the order of steps
 * essential.
 */
#include "data/records/AccountRecords.h"
#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/GameTask.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/RecordTest.h"
#include "data/records/RewardRecords.h"
#include "data/records/ShopRecords.h"
#include "framework/Const.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using LifeProgress = RecordTest;
using LastingProgress = RecordTest;

TEST_F(LifeProgress, AStoryEventIsRememberedOncePerSheetAndTheNewestTakesTheChoice) {
  // An event is identified by id and sheet together, so the repeated young entry is dropped while
  // old is kept. The choice for id 1 then goes to old, the later of the two, and young keeps 0.
  for (const char* sheet : {"young", "young", "old"})
    DramaRecordDataManager::AddMainRecor({"1", sheet, DramaType::zx});
  DramaRecordDataManager::AddMainRecor({"2", "random", DramaType::random});
  DramaRecordDataManager::AddMainRecor({"3", "friend", DramaType::friend_});
  DramaRecordDataManager::SetSelectIndex("1", 2);

  const DramaRecordData& record = DramaRecordDataManager::Data();
  EXPECT_THAT(record.passMainEvent, ElementsAre(FieldsAre("1", "young", DramaType::zx, 0, 0),
                                                FieldsAre("1", "old", DramaType::zx, 0, 2)));
  EXPECT_EQ(record.passFreendEvent.size(), 1u);
  EXPECT_THAT(record.passLoveEvent, IsEmpty());
}

TEST_F(LifeProgress, TheYearPlanGoesOnWhereItWasLeft) {
  DramaDataManager::SetDramaTypeList({DramaType::main, DramaType::lover});
  SaveManager::Save();
  // The test saves before this step and not after it, yet the restarted engine has to continue
  // with lover.
  EXPECT_EQ(DramaDataManager::GetNextDramaType(), DramaType::main);
  RestartEngine();
  EXPECT_EQ(DramaDataManager::GetNextDramaType(), DramaType::lover);
}

TEST_F(LifeProgress, TheBlindBoxKeepsFractionsAndCountsTheKindsThatDidNotCome) {
  GiveFates({{FateEffectType::BoxExp, "0.5"}});
  BoxDataManager::AddBoxExp(1);
  // Each call raises the counters of the kinds that did not come and zeroes that of the one that
  // did. Equip came last and has 0, Skill came first and was then missed twice, and the kinds
  // never drawn have 3. The FairyStone draw zeroes none of the five but still counts as a miss for
  // them.
  for (const auto kind : {BoxAwardType::Skill, BoxAwardType::FairyStone, BoxAwardType::Equip}) {
    BoxDataManager::CleanBoxAwardTypeInterval(kind);
  }
  EXPECT_THAT(BoxDataManager::Data(), FieldsAre(1.5f, true, 3, 0, 3, 2, 3));
}

TEST_F(LifeProgress, EachTaskTypeOfTheRealmComesOncePerRound) {
  FixtureTables::Install("task", "ID,Task,Level\n9,3,2\n1,1,1;2\n2,2,1\n3,1,1");
  const GameTask& task = GameTaskDataManager::Data();
  // Row 9 belongs to realm 2 and is passed over, so row 1 is chosen. Its type is PassYear, hence
  // the OpenBox progress is ignored without an event. The second InitTask keeps the running task
  // and its progress.
  GameTaskDataManager::InitTask();
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::OpenBox, 1);
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::PassYear, 1);
  GameTaskDataManager::InitTask();
  EXPECT_THAT(task, FieldsAre(1, 1, IsEmpty()));
  EXPECT_THAT(events, ElementsAre(Const::Event_TaskProgressChanage));

  // After PassYear, row 3 is skipped because it has the same type as row 1, which leaves row 2.
  // Once OpenBox is done too, no type of realm 1 is left, so the list of finished types is emptied
  // and row 1 returns with progress 0.
  for (const auto& [done, next] : {std::pair(GameTaskType::PassYear, 2), {GameTaskType::OpenBox, 1}}) {
    GameTaskDataManager::AddTaskType(done);
    GameTaskDataManager::SetNextTask();
    EXPECT_EQ(task.id, next);
  }
  EXPECT_THAT(task, FieldsAre(1, 0, IsEmpty()));
}

TEST_F(LifeProgress, ARealmWithoutTasksLeavesTheLifeWithoutOne) {
  GameTaskDataManager::InitTask();
  EXPECT_TRUE(TakeError("没有合适的任务,角色等级:1"));
  EXPECT_EQ(GameTaskDataManager::GetTaskInfo(), nullptr);
}

TEST_F(LifeProgress, BuyingEmptiesTheSlotOfTheOfferAndNotOfItsTwin) {
  const GameItemPtr prop = NewProp(1), sword = NewEquip(1);
  GoldFingerDataManager::SetShopItemInfo({prop, sword});
  // Both offers have id 1, so the match goes by object. The slot becomes null instead of being
  // erased, which keeps the positions of the others.
  GoldFingerDataManager::RemoveShopItem(sword);
  EXPECT_THAT(GoldFingerDataManager::Data().shopItemInfos, ElementsAre(prop, nullptr));
}

TEST_F(LifeProgress, ANewLifeRenewsTheEasterEggsExceptThatOfTheHomeScreen) {
  EggDataManager::Data() = {true, true, true};
  EggDataManager::ResetForNewLife();
  EXPECT_THAT(EggDataManager::Data(), FieldsAre(true, false, false));
}

TEST_F(LastingProgress, SoulCrystalsAreNeverOverdrawn) {
  PlayerDataManager::AddAtma(AwardSourceType::Die, 10);
  EXPECT_FALSE(PlayerDataManager::UseAtma(11));
  EXPECT_TRUE(PlayerDataManager::UseAtma(4));
  EXPECT_EQ(PlayerDataManager::Data().Atma, 6);
  // A loss, unlike a purchase, is not refused: 6 - 7 stops at 0 and is announced.
  PlayerDataManager::AddAtma(AwardSourceType::Test, -7);
  EXPECT_EQ(PlayerDataManager::Data().Atma, 0);
  EXPECT_EQ(events, std::vector(3, Const::Event_AtmaChanage));
}

TEST_F(LastingProgress, EachMaximumOnlyRises) {
  for (const int type : {1, 2, 3, 4, 5, 6}) {
    HistoryDataManager::SetMaxProperty(static_cast<PropertyType>(type), 10 * type);
    // The lower value comes second and must not overwrite the first. Type 6 is passed in as well
    // and changes none of the five maxima below.
    HistoryDataManager::SetMaxProperty(static_cast<PropertyType>(type), 1);
  }
  const HistoryData& best = HistoryDataManager::Data();
  EXPECT_THAT(
      std::tie(best.maxPower, best.maxAgility, best.maxIntelligence, best.maxPhysique, best.maxBattle),
      FieldsAre(10, 20, 30, 40, 50));
}

TEST_F(LastingProgress, TheDayTurnsAtLocalMidnight) {
  EXPECT_TRUE(SignDataManager::IsGet() && HistoryDataManager::IsDifferentDay());
  SignDataManager::AddSignDay();
  HistoryDataManager::SaveLastDay();
  EXPECT_THAT(redPoints, ElementsAre(RedPointType::Sign));

  // The test clock starts at local noon, so twelve hours less one second is still the same day and
  // the next second begins a new one.
  SkipClock(12 * 3600 - 1);
  EXPECT_FALSE(SignDataManager::IsGet() || HistoryDataManager::IsDifferentDay());
  SkipClock(1);
  EXPECT_TRUE(SignDataManager::IsGet() && HistoryDataManager::IsDifferentDay());
}

TEST_F(LastingProgress, LifeAwardsWaitFromTheSecondRealmUp) {
  LifeDataManager::SetMaxRoleLevel(1);
  EXPECT_FALSE(LifeDataManager::GetIsGet());
  LifeDataManager::SetMaxRoleLevel(3);
  // Had this lowered the maximum from 3 to 2, claiming realm 2 would leave nothing to collect and
  // the next check would fail.
  LifeDataManager::SetMaxRoleLevel(2);
  LifeDataManager::GetAward(2);
  EXPECT_TRUE(LifeDataManager::GetIsGet());
  LifeDataManager::GetAward(3);
  EXPECT_FALSE(LifeDataManager::GetIsGet());
  EXPECT_EQ(redPoints, std::vector(4, RedPointType::Lift));
}

TEST_F(LastingProgress, TheRebirthTrackStartsWithTheFirstDeathAndTurnsPremiumOnTheThirdVideo) {
  HistoryDataManager::AddPlayCount();
  SkipClock(100);
  HistoryDataManager::AddPlayCount();
  EXPECT_EQ(RinneDataManager::Data().playCount, 2);
  // The second call comes 100 seconds later but must not move the opening time set by the first.
  EXPECT_EQ(RinneDataManager::Data().openTime, kLaunchTime);

  RinneDataManager::SetAward(2, false);
  EXPECT_TRUE(RinneDataManager::GetAward(2));
  EXPECT_FALSE(RinneDataManager::GetVipAward(2));
  for (const bool isVip : {false, false, true}) {
    RinneDataManager::AddVIPProgress();
    // IsVip is read before UpdateVip, so the third progress step alone has to turn it on.
    EXPECT_EQ(RinneDataManager::IsVip(), isVip);
    EXPECT_EQ(RinneDataManager::UpdateVip(), isVip);
  }
}

TEST_F(LastingProgress, ADrawThatARestockHasOvertakenTakesNothing) {
  const GameItemPtr drawn = NewProp(1), restocked = NewProp(1);
  // Shop 1 has no list yet, and removing from it must be harmless. After the restock, drawn has
  // the same id as restocked but is another object, so the new offer stays.
  SystemShopDataManager::RemoveShopItem(1, drawn);
  SystemShopDataManager::AddShopList(1, {restocked});
  SystemShopDataManager::RemoveShopItem(1, drawn);
  EXPECT_THAT(SystemShopDataManager::GetShopList(1), ElementsAre(restocked));
  SystemShopDataManager::RemoveShopItem(1, restocked);
  EXPECT_THAT(SystemShopDataManager::GetShopList(1), ElementsAre(nullptr));
}

TEST_F(LastingProgress, TheSystemBackpackHasThreeSlotsThatKeepTheirPlaces) {
  const GameItemList items = {NewProp(1), NewProp(2), NewProp(3), NewProp(4)};
  for (const GameItemPtr& item : items)
    EXPECT_EQ(SystemShopDataManager::AddBackpackGameItem(item), item != items[3]);
  // As with the main backpack, false here means that no slot is free.
  EXPECT_FALSE(SystemShopDataManager::GetIsBackpackEmpty());

  // The fourth item was refused, so discarding it changes nothing. Discarding the second leaves a
  // gap in the middle, which the next added item fills while the third stays where it is.
  SystemShopDataManager::DiscardGameItem(items[3]);
  SystemShopDataManager::DiscardGameItem(items[1]);
  SystemShopDataManager::AddBackpackGameItem(items[3]);
  EXPECT_THAT(SystemShopDataManager::Data().backpackList, ElementsAre(items[0], items[3], items[2]));
  // One event is expected for the whole sequence, so the successful adds must not each post one.
  EXPECT_THAT(events, ElementsAre(Const::Event_SystemKnapsackChanage));
}

TEST_F(LastingProgress, FavourRoundsToLevelsForKnownPeopleOnly) {
  FixtureTables::Install("NPC", "ID\n1\n2");
  // A level is 100 points, with halves rounded to even: 1.5 and 2.5 both give 2. Person 3 has no
  // row, so 500 points are not counted.
  for (const auto& [id, feel, level] : {std::tuple(1, 150, 2), {2, 250, 2}, {3, 500, 0}}) {
    NpcDataManager::AddNpcFeel(id, feel);
    EXPECT_EQ(NpcDataManager::GetNpcFeelLevel(id), level);
  }
}

TEST_F(LastingProgress, WhatHappensOnceIsNotedOnce) {
  for (int i = 0; i < 2; ++i) {
    GuideDataManager::FinishGuide(GuideType::BoxGuide);
    TrackEventDataManager::AddEvent("guide_1");
    DouYinDataManager::SetIsSideBarEnter(true);
  }
  EXPECT_TRUE(HasLogged("重复完成引导"));
  EXPECT_THAT(GuideDataManager::Data().FinishGuideList, ElementsAre(GuideType::BoxGuide));
  // The stored number stays 1 although the event is added twice.
  EXPECT_THAT(TrackEventDataManager::Data().eventDic, ElementsAre(std::pair("guide_1", 1)));
  EXPECT_THAT(events, ElementsAre(Const::Event_SidebarChange));
}

TEST_F(LastingProgress, OnlyAQueryWithTextReplacesTheStoredOne) {
  // The first query is stored; the empty, malformed, keyless and blank ones after it must all
  // leave it in place.
  for (const char* query : {R"({"query":"from=poster"})", "", "[", "{}", R"({"query":""})"}) {
    AccountDataManager::SaveQuery(query);
    EXPECT_EQ(AccountDataManager::Data().Query, "from=poster") << query;
  }
}

}  // namespace
}  // namespace qingya
