#include "data/records/RewardRecords.h"
#include "growth/screens/UITalentPopup.h"
#include "life/screens/UIMainPanel.h"
#include "meta/screens/UISign.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

constexpr int kDay = 24 * 3600;

using SignIn = RewardScreenTest;

TEST_F(SignIn, OneRewardADayFromTheFirstWeekAndThenFromSixDaysThatRepeat) {
  std::string rows = "SignID,GetType,GetCount";
  for (int row = 1; row <= 13; ++row) rows += fmt::format("\n{0},0,{0}", row);
  FixtureTables::Install("sign", rows);

  for (int day = 1; day <= 15; ++day) {
    const int row = day <= 13 ? day : day - 6;
    const int before = Soul();
    Open<UISign>();
    EXPECT_EQ(Player::FindAll("black").size(), row <= 7 ? row - 1u : row - 8u) << day;
    EXPECT_EQ(Player::Has("light"), day != 2) << day;
    Claim(day <= 7 ? "sign_Btn" : "rinneSign");
    EXPECT_EQ(Soul() - before, row);
    EXPECT_FALSE(Player::Has("sign_Btn") || Player::Has("rinneSign")) << day;
    player.Tap("UISign/close");
    SkipClock(day == 4 ? 3 * kDay : kDay);
  }
}

TEST_F(SignIn, AClockMovedBackAndForthPaysTheDailyRewardsOncePerNewDay) {
  std::string rows = "SignID,GetType,GetCount";
  for (int row = 1; row <= 13; ++row) rows += fmt::format("\n{},0,1", row);
  FixtureTables::Install("sign", rows);
  int signIns = 0;
  int crystals = 0;
  for (int move = 0; move <= 6; ++move) {
    if (move > 0) SkipClock(move % 2 == 1 ? kDay : -kDay);
    Open<UISign>();
    if (Player::Has("sign_Btn")) {
      Claim("sign_Btn");
      ++signIns;
    }
    player.Tap("UISign/close");
    Open<UITalentPopup>();
    if (Player::Sees("每日魂晶")) {
      const int before = Soul();
      player.Tap("get");
      Wait(1);
      crystals += Soul() > before;
    }
    UIManager::HideUI<UITalentPopup>();
    Wait(0.3f);
  }
  EXPECT_EQ(signIns, 2);
  EXPECT_EQ(crystals, 2);
  EXPECT_EQ(SignDataManager::Data().signDay, 2);
}

TEST_F(SignIn, TheRedDotStaysUntilAFullKnapsackHasRoomForTheReward) {
  FixtureTables::Install("sign", "SignID,GetType,GameItemID,GetCount\n1,3,14,2");
  Open<UIMainPanel>();
  LeaveKnapsackRoom(0);
  player.Tap("UIMainPanel/sign");
  player.Tap("sign_Btn");
  ExpectToast("背包位置达到上限");
  EXPECT_TRUE(Player::Has("UIMainPanel/sign/redPoint"));

  LeaveKnapsackRoom(1);
  Claim("sign_Btn");
  EXPECT_EQ(PropCount(14), 2);
  EXPECT_FALSE(Player::Has("UIMainPanel/sign/redPoint"));
}

TEST_F(SignIn, BothCardsFitTheShippedRewards) {
  for (const auto& [signDay, picture] : {std::pair{2, "UISign"}, {10, "UISign_repeating"}}) {
    SignDataManager::Data().signDay = signDay;
    Open<UISign>();
    Shot(picture);
  }
}

}  // namespace
}  // namespace qingya
