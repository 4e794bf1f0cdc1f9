/*
 * Checks the smaller sources of rewards: gift codes typed into the settings, currency offered for
 * a video, and the platform's sidebar and desktop rewards. Each test compares the wallet before
 * and after a claim that is refused, broken off or repeated, so that a reward is paid once and
 * only when its condition is met.
 */
#include "data/records/AccountRecords.h"
#include "engine/ui/InputField.h"
#include "life/screens/UISetting.h"
#include "meta/GiftCodes.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "meta/screens/PlatformRewardPopup.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

using SmallRewards = RewardScreenTest;

TEST_F(SmallRewards, AGiftCodeHoldsWithinItsTimeAndForItsPlayers) {
  AccountDataManager::SaveOpenId("me");
  // The tests run at noon on the fifth of March 2025. The start is inclusive and the end
  // exclusive, so "begins" works while "early", one second later, and "ends" do not. A date of
  // three parts sets no limit, and the impossible thirtieth of February refuses the code. Players
  // are separated by semicolons, and an empty entry among them admits everyone.
  FixtureTables::Install("giftCode", R"(ID,openid,startTime,endTime
begins,,2025;3;5;12;0;0,
early,,2025;3;5;12;0;1,
ends,,,2025;3;5;12;0;0
unbounded,,2030;1;1,
invalid,,,2031;2;30;0;0;0
mine,you;me,,
yours,you,,
anyone,;you,,)");
  const std::string outOfTime = "兑换码不在领取时间内";
  const std::pair<std::string, std::string> cases[] = {
      {"", "兑换码不存在"},   {"Begins", "兑换码不存在"},
      {"begins", ""},         {"early", outOfTime},
      {"ends", outOfTime},    {"unbounded", ""},
      {"invalid", outOfTime}, {"mine", ""},
      {"anyone", ""},         {"yours", "不是兑换码的目标用户"}};
  // No refusal is turned into an empty text, so the table of cases can write an accepted code as
  // "".
  for (const auto& [code, refusal] : cases) EXPECT_EQ(GiftCodes::Refusal(code).value_or(""), refusal) << code;
}

TEST_F(SmallRewards, AGiftCodeIsUsedUpOnlyByPayingOut) {
  // The good code pays 50 crystals and one item, and its short entry "7" holds up neither. The
  // other code has a count that is no number and so yields no award at all.
  FixtureTables::Install("giftCode", "ID,Award\ngood,0:0:50;7;3:1:1\nbroken,0:0:many");
  Open<UISetting>();
  player.Type("inputField", "broken");
  player.Tap("exchange");
  ExpectToast("兑换码奖励为空");
  EXPECT_TRUE(TakeError("奖励解析失败"));
  // The failed payout has not marked the code as used.
  EXPECT_FALSE(GiftCodes::Refusal("broken"));

  // A full knapsack refuses the whole award, crystals included. The code stays valid and pays once
  // a place is free; only then does it count as claimed.
  LeaveKnapsackRoom(0);
  player.Type("inputField", "good");
  player.Tap("exchange");
  ExpectToast("背包位置达到上限");

  LeaveKnapsackRoom(1);
  player.Type("inputField", "good");
  Claim("exchange");
  player.Type("inputField", "good");
  player.Tap("exchange");
  ExpectToast("兑换码已领取");
  EXPECT_EQ(Soul(), 50);
  EXPECT_EQ(PropCount(1), 1);
}

TEST_F(SmallRewards, TheGiftCodeFieldTakesNoMoreThanFitsOnItsOneLine) {
  Open<UISetting>();
  Text& shown = *player.Find("inputField/text").GetComponent<Text>();
  for (const std::string widest : {"W", "1", "码"}) {
    player.Find("inputField").GetComponent<InputField>()->SetText("");
    std::string typed;
    for (int i = 0; i < 200; ++i) typed += widest;
    player.Type("inputField", typed);
    Step();
    // Text lower than two font sizes has not wrapped to a second line. Letters, digits and Chinese
    // characters differ in width, so the limit is tried with each.
    EXPECT_LT(shown.ContentSize().y, 2 * shown.FontSize()) << widest << ": " << shown.GetText();
    EXPECT_FALSE(shown.IsOverflowing()) << widest;
  }
  Shot("UISetting_long_code");
}

TEST_F(SmallRewards, MissingCurrencyIsOfferedForAFinishedVideo) {
  Open<UIGetFairyStone>();
  ExpectToast("灵石不足！");
  Wait(1);
  Shot("UIGetFairyStone");
  Claim("ad");
  EXPECT_EQ(GameDataManager::Data().fairyStone, 5000);

  Open<UIGetSuolPopup>();
  // A video closed early pays nothing and leaves the popup open for another try. The finished one
  // pays 500 and closes it.
  services.video = FakeServices::Video::ClosedEarly;
  player.Tap("ad");
  Wait(1.5f);
  Shot("UIGetSuolPopup");
  services.video = FakeServices::Video::Pays;
  Claim("ad");
  EXPECT_EQ(Soul(), 500);
  EXPECT_FALSE(UIManager::IsShown<UIGetSuolPopup>());
}

TEST_F(SmallRewards, APlatformRewardPaysOnceAfterThePlatformHasReportedIt) {
  Open<UISidebarPopup>();
  Shot("UISidebarPopup");
  EXPECT_FALSE(Player::Has("get"));
  // The claim button appears only after this report from the platform.
  DouYinDataManager::SetIsSideBarEnter(true);
  Claim("get");

  DouYinDataManager::SetAddDesktop();
  Open<UIDesktopPopup>();
  Shot("UIDesktopPopup");
  Claim("get");
  EXPECT_EQ(Soul(), 1000);
  EXPECT_EQ(PropCount(1), 2);

  Open<UISidebarPopup>();
  Open<UIDesktopPopup>();
  // With both popups open again, neither offers a claim or a way to the platform.
  EXPECT_FALSE(Player::Has("get") || Player::Has("go"));
}

}  // namespace
}  // namespace qingya
