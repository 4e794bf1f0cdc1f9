/*
 * Checks the daily sign-in: which row pays on which day, what counts as a new day when the clock
 * moves, and how a full knapsack delays a reward. The tests install a small table of rewards, open
 * the card, claim and then skip the clock, since a second claim on the same date is not offered.
 */
#include "data/records/HistoryData.h"
#include "data/records/RewardRecords.h"
#include "growth/screens/UITalentPopup.h"
#include "life/screens/UIMainPanel.h"
#include "meta/screens/UISign.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

constexpr std::int64_t kDay = std::int64_t{24} * 3600;

using SignIn = RewardScreenTest;

TEST_F(SignIn, OneRewardADayFromTheFirstWeekAndThenFromSixDaysThatRepeat) {
  std::string rows = "SignID,GetType,GetCount";
  // Row n pays n crystals, so the gain in the wallet tells which row was paid.
  for (int row = 1; row <= 13; ++row) rows += fmt::format("\n{0},0,{0}", row);
  FixtureTables::Install("sign", rows);

  for (int day = 1; day <= 15; ++day) {
    // The first 13 days use their own rows, after which rows 8 to 13 repeat: day 14 pays row 8 and
    // day 15 row 9.
    const int row = day <= 13 ? day : day - 6;
    const int before = Soul();
    Open<UISign>();
    // Counts the days already taken on the card on show, which starts again at row 8: row 3 and
    // row 10 both give 2.
    EXPECT_EQ(Player::FindAll("black").size(), row <= 7 ? row - 1u : row - 8u) << day;
    EXPECT_EQ(Player::Has("light"), day != 2) << day;
    Claim(day <= 7 ? "sign_Btn" : "rinneSign");
    EXPECT_EQ(Soul() - before, row);
    EXPECT_FALSE(Player::Has("sign_Btn") || Player::Has("rinneSign")) << day;
    player.Tap("UISign/close");
    // Three days pass after day 4, yet the next claim pays row 5. Missed days neither skip a row
    // nor start the week over.
    SkipClock(day == 4 ? 3 * kDay : kDay);
  }
}

TEST_F(SignIn, AClockMovedBackAndForthPaysTheDailyRewardsOncePerNewDay) {
  std::string rows = "SignID,GetType,GetCount";
  for (int row = 1; row <= 13; ++row) rows += fmt::format("\n{},0,1", row);
  FixtureTables::Install("sign", rows);
  // Whether the sign-in and the talents' daily crystals paid.
  const auto claimBoth = [this] {
    std::pair paid{false, false};
    Open<UISign>();
    // Reports false when no button is offered, so the same helper also proves that nothing can be
    // claimed twice.
    if (Player::Has("sign_Btn")) {
      Claim("sign_Btn");
      paid.first = true;
    }
    player.Tap("UISign/close");
    Open<UITalentPopup>();
    if (Player::Sees("每日魂晶")) {
      const int before = Soul();
      player.Tap("get");
      Wait(1);
      paid.second = Soul() > before;
    }
    UIManager::HideUI<UITalentPopup>();
    Wait(0.3f);
    return paid;
  };
  EXPECT_EQ(claimBoth(), std::pair(true, true));
  HistoryDataManager::SaveLastDay();
  // Every move reaches a date other than that of the last payment, a year ahead and back to today as well.
  for (const std::int64_t move : {kDay, -kDay, kDay, -kDay, 365 * kDay, -365 * kDay}) {
    SkipClock(move);
    EXPECT_TRUE(HistoryDataManager::IsDifferentDay()) << move;
    HistoryDataManager::SaveLastDay();
    // Any date other than the saved one counts as new, an earlier one too. Saving the present date
    // makes the check false until the next move.
    EXPECT_FALSE(HistoryDataManager::IsDifferentDay());
    EXPECT_EQ(claimBoth(), std::pair(true, true)) << "a move of " << move << " s";
    EXPECT_EQ(claimBoth(), std::pair(false, false)) << "once a day";
  }
  // One claim before the loop and one for each of its six moves.
  EXPECT_EQ(SignDataManager::Data().signDay, 7);
}

TEST_F(SignIn, TheRedDotStaysUntilAFullKnapsackHasRoomForTheReward) {
  // Two pieces of one item share a single place, so the claim fails with no room and succeeds with
  // one. The refused try must leave the dot on.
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
  // Two days signed show the card of the first week, ten the repeating one.
  for (const auto& [signDay, picture] : {std::pair{2, "UISign"}, {10, "UISign_repeating"}}) {
    SignDataManager::Data().signDay = signDay;
    Open<UISign>();
    Shot(picture);
  }
}

}  // namespace
}  // namespace qingya
