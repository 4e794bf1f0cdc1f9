/*
 * Checks when achievements count as reached, how their rewards are claimed and how the achievement
 * screens connect. Small m_achieve tables are installed where exact targets and sums matter, and
 * progress is then written through the data managers. Claims are made by tapping, after which the
 * award popup has to be dismissed before the next tap.
 */
#include "meta/Achievements.h"

#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "life/screens/UIAwardPopup.h"
#include "life/screens/UIMainPanel.h"
#include "meta/RedPointManager.h"
#include "meta/screens/UIHistoryPanel.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

using History = HistoryDataManager;

class AchievementScreens : public GameTest {
 protected:
  void SetUp() override { SetUpScreens(); }

  void DismissAward() {
    ASSERT_TRUE(WaitFor<UIAwardPopup>());
    UIManager::HideUI<UIAwardPopup>();
    Wait(0.3f);
  }
};

TEST_F(AchievementScreens, EachKindOfGoalIsReachedAtItsTarget) {
  // Rows 0 to 6 each use a task type of their own. Row 7 has type 7 and no target, and must not
  // turn up as claimable.
  FixtureTables::Install("m_achieve",
                         "ID,TaskType,TaskParam0,TaskParam1,TaskParam2\n"
                         "0,0,3\n1,1,2,5\n2,2,1,4,2\n3,3,60\n4,4,2,80\n5,5,7,2\n6,6,10,1\n7,7");
  const auto finished = [] {
    std::string ids;
    for (const auto* row : StaticData::GetInfoListWhere<m_achieve_Info>(Achievements::IsClaimable)) {
      ids += std::to_string(row->ID);
    }
    return ids;
  };
  const auto advance = [](int shortBy) {
    History::SetMaxRoleLevel(3 - shortBy);
    // The count is added to, not set, so what is already there is subtracted: the first call adds
    // 4, the second 1, which makes 5.
    History::AddKillCount(2, 5 - shortBy - History::GetKillCount(2));
    History::EquipOnceEquip(1, 4 - shortBy);
    History::SetMaxAge(60 - shortBy);
    History::SetMaxProperty(PropertyType::Agility, 80 - shortBy);
    // Adds one on both calls, so the count is 1 after the first and reaches row 5's target of 2
    // after the second.
    History::AddUpgradCount(7, 1);
    NpcDataManager::AddNpcFeel(1, 950 - shortBy - NpcDataManager::GetNpcFeel(1));
  };
  advance(1);
  EXPECT_EQ(finished(), "");
  advance(0);
  EXPECT_EQ(finished(), "0123456");
}

TEST_F(AchievementScreens, RowsPayOnceAndClaimAllCoversEveryLevel) {
  FixtureTables::Install("m_achieve",
                         "ID,Level,TaskType,TaskParam0,Number,Des,Param0\n"
                         "1,0,3,10,1,活到{0}岁,十\n2,0,3,20,20\n3,0,3,99,4000\n4,9,3,30,300");
  // Age 30 reaches rows 1, 2 and 4 but not row 3, which asks for 99. The single claim pays 1, and
  // claiming the rest adds 20 and 300, giving 321.
  History::SetMaxAge(30);
  Open<UIHistoryPanel>();
  player.Tap("main");
  player.Tap("itemGroup/get");
  DismissAward();
  EXPECT_EQ(PlayerDataManager::Data().Atma, 1);
  EXPECT_TRUE(Player::Sees("活到十岁") && Player::Sees("已领取") && Player::Sees("未完成"));
  EXPECT_TRUE(RedPointManager::IsFinishAchievement(9));

  player.TapText("一键领取");
  DismissAward();
  EXPECT_EQ(PlayerDataManager::Data().Atma, 321);
  EXPECT_FALSE(RedPointManager::GetIsShow(RedPointType::Achievement));

  player.Tap("toggleArray[9]");
  EXPECT_EQ(Player::FindAll("itemGroup/unfinished").size(), 1u);
  player.TapText("一键领取");
  Wait(0.2f);
  EXPECT_TRUE(Player::Sees("没有奖励可领取"));
}

TEST_F(AchievementScreens, HubLeadsToEachListAndBackHome) {
  History::SetMaxAge(45);
  History::SetMaxRoleLevel(2);
  Open<UIHistoryPanel>();
  Shot("UIHistoryPanel");
  player.Tap("main");
  player.Tap("itemGroup/get");
  DismissAward();
  Shot("UIHistoryTaskPanel");
  player.Tap("close2");
  // The first pair spells out its type so that the list's element type can be deduced; the second
  // pair is converted to it.
  for (const auto& [door, person] : {std::pair{"love", "沈青梧"}, {"friend", "铁牛"}}) {
    player.Tap(door);
    Wait(0.3f);
    EXPECT_TRUE(Player::Sees(person));
    player.Tap("close");
  }
  player.Tap("close");
  EXPECT_TRUE(WaitFor<UIMainPanel>());
}

}  // namespace
}  // namespace qingya
