/*
 * Walks the home screen by simulated taps and checks where its buttons lead and what they pay. The
 * tests write player records straight into the data managers and then open UIMainPanel, so the
 * screen has the prepared state to show. Results are read back from visible nodes, toasts and the
 * same records.
 */
#include "data/records/AccountRecords.h"
#include "data/records/HistoryData.h"
#include "engine/audio/Mixer.h"
#include "growth/screens/UIRoleCreation.h"
#include "growth/screens/UITalentPopup.h"
#include "life/Settlement.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UISetting.h"
#include "meta/RedPointManager.h"
#include "meta/screens/UIComplainPopup.h"
#include "meta/screens/UIHistoryPanel.h"
#include "meta/screens/UISystemShop.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

using Home = RewardScreenTest;

TEST_F(Home, TheDrawShopOpensAtThreeRebirthsAndTheHistoryAtFive) {
  const auto comeHomeAfter = [&](int rebirths) {
    HistoryDataManager::Data().playCount = rebirths;
    Open<UIMainPanel>();
  };
  comeHomeAfter(2);
  player.Tap("UIMainPanel/system");
  ExpectToast("须第3次轮回后解锁");
  comeHomeAfter(3);
  player.Tap("UIMainPanel/system");
  EXPECT_TRUE(WaitFor<UISystemShop>());

  Wait(1);
  HistoryDataManager::SetMaxRoleLevel(3);
  comeHomeAfter(4);
  Shot("UIMainPanel");
  // Confirms that an achievement really is waiting; without this, the missing dot on the locked
  // button would prove nothing.
  ASSERT_TRUE(RedPointManager::GetIsShow(RedPointType::Achievement));
  EXPECT_FALSE(Player::Has("achievement/redPoint")) << "a locked button calls for nothing";
  player.Tap("UIMainPanel/achievement");
  ExpectToast("须第5次轮回后解锁");
  comeHomeAfter(5);
  EXPECT_TRUE(Player::Has("achievement/redPoint"));
  player.Tap("UIMainPanel/achievement");
  EXPECT_TRUE(WaitFor<UIHistoryPanel>());
}

TEST_F(Home, StartOffersTalentsWhileBothTracksHaveOneForSale) {
  Open<UIMainPanel>();
  player.Tap("UIMainPanel/start");
  ASSERT_TRUE(WaitFor<UITalentPopup>());
  UIManager::HideUI<UITalentPopup>();

  // The table now holds a single talent of type 0, so one of the two types has nothing to sell and
  // start goes straight to role creation.
  FixtureTables::Install("m_fate", "ID,Type\n1,0");
  player.Tap("UIMainPanel/start");
  EXPECT_TRUE(WaitFor<UIRoleCreation>());
}

TEST_F(Home, TheSunPaysOnTheFifthTapOnceBetweenTwoDeaths) {
  const auto tapFiveTimes = [&] {
    // Destroying the panel makes the next Open build a new one, so a round cannot lean on taps
    // counted by the old panel.
    UIManager::Destroy<UIMainPanel>();
    Open<UIMainPanel>();
    const int before = Soul();
    for (int tap = 0; tap < 4; ++tap) player.Tap("eggBtn");
    EXPECT_EQ(Soul(), before);
    player.Tap("eggBtn");
    Step(3);
    UIManager::HideUI<UIAwardPopup>();
    return Soul() - before;
  };
  // The first round pays 50 to 99, the second nothing, and SettleLife makes the sun pay again.
  EXPECT_THAT(tapFiveTimes(), testing::AllOf(testing::Ge(50), testing::Lt(100)));
  EXPECT_EQ(tapFiveTimes(), 0);
  ExpectToast("下个轮回再来试试吧");
  SettleLife();
  EXPECT_GT(tapFiveTimes(), 0);
}

TEST_F(Home, AFailedAvatarKeepsTheDefault) {
  AccountDataManager::SetName("云中客");
  AccountDataManager::SetHead("not an address");
  Open<UIMainPanel>();
  EXPECT_TRUE(Player::Sees("云中客"));
  EXPECT_TRUE(Player::Has("defaultIcon"));
}

TEST_F(Home, MusicThatWasOffPlaysAtTheVolumeSetMeanwhile) {
  OptionsDataManager::SetMusicStatus(false);
  OptionsDataManager::SetSoundVolume(53);
  AccountDataManager::SaveOpenId("player-1");
  Open<UIMainPanel>();
  Open<UISetting>();
  EXPECT_EQ(OptionsDataManager::Data().SoundVolume, 53) << "showing a volume must not round it";

  for (int round = 0; round < 2; ++round) {
    Step(2);
    EXPECT_EQ(Mixer::Instance().Music(), "");
    const Rect slider = Player::Find("musicSlider/fill").WorldRect();
    // The volume is set while the music is off. Tapping at 0.255 of the fill's width must give
    // 0.25, and at 0.555 it must give 0.55.
    player.TapAt(slider.At({round == 0 ? 0.255f : 0.555f, 0.5f}));
    player.Tap("musicToggle");
    Step(2);
    EXPECT_EQ(Mixer::Instance().Music(), "home");
    EXPECT_NEAR(Mixer::Instance().Volume(AudioType::BG), round == 0 ? 0.25f : 0.55f, 0.001f);
    // Switches the music off again, since the next round starts by expecting silence.
    player.Tap("musicToggle");
  }
  Shot("UISetting");
  player.Tap("soundToggle");
  RestartEngine();
  // 55 is what the second round left behind; both settings must survive the restart.
  EXPECT_EQ(OptionsDataManager::Data().MusicVolume, 55);
  EXPECT_FALSE(OptionsDataManager::Data().IsSound);
}

TEST_F(Home, TheFeedbackFormThanksThePlayerAndStartsEmptyAgain) {
  Open<UIMainPanel>();
  player.Tap("complain");
  player.TapText("其他建议");
  player.Type("inputField", "鹤大爷的戏份太少");
  Wait(0.3f);
  Shot("UIComplainPopup");
  player.Tap("confirm");
  ExpectToast("感谢您的反馈");
  Open<UIComplainPopup>();
  EXPECT_FALSE(Player::Sees("鹤大爷"));
  EXPECT_FALSE(Player::Has("group/on"));
}

}  // namespace
}  // namespace qingya
