/*
 * Checks the rebirth track, whose steps open with the number of plays and pay a free award plus a
 * premium pair once three videos have been watched. The fixture counts two plays, which puts the
 * first two steps within reach. The tests then claim steps, fill the knapsack or move the clock,
 * and compare the wallet and the texts on the popup.
 */
#include "data/records/RewardRecords.h"
#include "meta/screens/UIRinnePopup.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

// Each row holds the free award first and the premium pair after it. Step 1 pays 1, then 10 and
// 100; step 2 pays one of item 2 and two of item 3; step 3 needs more plays than the fixture
// counts.
constexpr char kSteps[] =
    "ID,SignID,GetType,GetCount,SignID2,GetType2,GetCount2,SignID3,GetType3,GetCount3\n"
    "1,0,0,1,0,0,10,0,0,100\n2,2,3,1,3,3,1,3,3,1\n3,0,0,5,0,0,5,0,0,5";

class RebirthTrack : public RewardScreenTest {
 protected:
  RebirthTrack() {
    RinneDataManager::AddPlayCount();
    RinneDataManager::AddPlayCount();
  }

  void WatchThreeVideos(std::string_view button) {
    for (int video = 0; video < 3; ++video) {
      player.Tap(button);
      Step(5);
    }
  }
};

TEST_F(RebirthTrack, ThePremiumPairFollowsTheFreeAwardOnceThreeVideosHaveOpenedIt) {
  FixtureTables::Install("gift", kSteps);
  Open<UIRinnePopup>();
  EXPECT_FALSE(Player::Has("reset"));
  Claim("UIRinneItem_Btn[0]");
  EXPECT_EQ(Soul(), 1);
  WatchThreeVideos("ad");
  Claim("UIRinneItem_Btn[0]");
  for (const char* idle : {"UIRinneItem_Btn[0]", "UIRinneItem_Btn[2]"}) {
    player.TapAt(Player::Find(idle).WorldRect().Center());
  }
  // 1 from the free award and 10 + 100 from the pair make 111. Step 3 would have added at least 5.
  EXPECT_EQ(Soul(), 111) << "a claimed step and one out of reach pay nothing";
}

TEST_F(RebirthTrack, AStepWaitsUntilAllOfItFitsTheKnapsack) {
  FixtureTables::Install("gift", kSteps);
  Open<UIRinnePopup>();
  WatchThreeVideos("ad");
  // Step 2 brings two kinds of item and so needs two places. With one free, nothing at all is
  // paid, not even the item that would fit.
  LeaveKnapsackRoom(1);
  player.Tap("UIRinneItem_Btn[1]");
  ExpectToast("背包位置达到上限");
  EXPECT_EQ(PropCount(2), 0);

  LeaveKnapsackRoom(2);
  Claim("UIRinneItem_Btn[1]");
  EXPECT_EQ(PropCount(2), 1);
  EXPECT_EQ(PropCount(3), 2);
}

TEST_F(RebirthTrack, ThreeMoreVideosStartItOver) {
  Open<UIRinnePopup>();
  Claim("UIRinneItem_Btn[0]");
  Shot("UIRinnePopup");
  WatchThreeVideos("ad");
  // The first three videos open the premium pair, and the next three clear the plays, the premium
  // count and the claimed steps together.
  WatchThreeVideos("reset");
  EXPECT_TRUE(Player::Sees("【第0次】"));
  EXPECT_TRUE(Player::Sees("开启尊享(0/3)"));
  EXPECT_FALSE(RinneDataManager::GetAward(1));
}

TEST_F(RebirthTrack, ItStartsOverOneSecondAfterItsWeek) {
  // After exactly seven days the old count still stands. It falls to zero within the next 1.3
  // seconds, and the new week begins at the present time.
  SkipClock(7 * 24L * 3600);
  Open<UIRinnePopup>();
  EXPECT_TRUE(Player::Sees("【第2次】"));
  Wait(1.3f);
  EXPECT_TRUE(Player::Sees("【第0次】"));
  EXPECT_NEAR(RinneDataManager::Data().openTime, TimeUtil::GetTimeStamp(), 1);
}

TEST_F(RebirthTrack, AWeekBegunYearsAheadEndsAWeekAfterTheClockWentBack) {
  AtAFarLaterDate(RinneDataManager::UpdateOpenTime);
  Open<UIRinnePopup>();
  EXPECT_TRUE(Player::Sees("7天00时"));
  // Opening the popup has begun a full week from the present clock. Five seconds before its end
  // the count is still 2, and the ten seconds skipped next carry it past.
  SkipClock(7 * 24L * 3600 - 5);
  Wait(1);
  EXPECT_TRUE(Player::Sees("【第2次】"));
  SkipClock(10);
  Wait(1);
  EXPECT_TRUE(Player::Sees("【第0次】"));
}

}  // namespace
}  // namespace qingya
