/*
 * Plays the hand-seal mini-game with simulated key taps, then checks the outcome left in
 * HandDataManager and the screen that comes next. The fixture installs small tables, so the
 * arrows, speed and effects are known numbers. Begin writes the game's row and only then opens the
 * screen, whose end action raises endings; that counter shows whether the game ended exactly once.
 */
#include "battle/screens/UIBattlePopup.h"
#include "battle/screens/UIHandGame.h"
#include "data/records/LifeFlagRecords.h"
#include "life/DramaManager.h"
#include "life/screens/UIGame.h"
#include "platform/AudioManager.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

class HandGame : public GameTest {
 protected:
  HandGame() {
    SetUpScreens();
    StartLife();
    FixtureTables::Install("game_magic_m", "ID,difficulty,CharGroup,HandGroup\n1,1,1;2;3;2,2;6;4;1");
  }

  /// Three rounds, in which a wrong arrow costs 3 seconds.
  void Begin(int seconds, int realm = 1) {
    FixtureTables::Install(
        "game_magic",
        fmt::format("ID,Level,Difficulty,Time,ErrerTime,Speed,Count,CharEffect,FailEffect,CharSkillID\n"
                    "1,{},1;1;1,{},3,400,3,0.25,-1,1",
                    realm, seconds));
    Open<UIHandGame>([this](UIHandGame& game) { game.SetEndAction([this] { ++endings; }); });
  }
  // The default arrows answer the CharGroup 1;2;3;2 from the constructor, so 1 is left, 2 is up
  // and 3 is right.
  void Enter(std::initializer_list<const char*> arrows = {"left", "up", "right", "up"}) {
    for (const char* arrow : arrows) player.Tap(arrow);
  }
  // Glyphs slide towards smaller x, so a confirm tapped after this wait is judged at about the
  // given position.
  void SlideTo(float x) {
    ASSERT_TRUE(WaitUntil([x] { return Player::Find("charItem").Position().x <= x; }));
  }
  static std::pair<bool, float> Result() {
    return {HandDataManager::Data().effect.isSuccess, HandDataManager::Data().effect.effect};
  }

  int endings = 0;
};

TEST_F(HandGame, EveryGlyphStoppedInTheWindowCounts) {
  Begin(30);
  Enter();
  SlideTo(20);
  player.Tap("confirm");
  player.Tap("confirm");
  Enter({"left", "right", "right"});
  Shot("UIHandGame");
  Enter({"up"});
  SlideTo(80);
  player.Tap("confirm");
  Shot("HandGameMiss");
  Enter();
  SlideTo(20);
  player.Tap("confirm");
  Wait(1.3f);
  Shot("HandGameResult");
  EXPECT_EQ(Player::FindAll("headlineGroup/light").size(), 2u);
  // Two rounds were stopped at 20 and one at 80, which misses: 2 * 0.25 from CharEffect gives 0.5.
  EXPECT_EQ(Result(), std::pair(true, 0.5f));
  EXPECT_TRUE(WaitFor<UIGame>());
  EXPECT_EQ(endings, 1);
}

TEST_F(HandGame, GlyphsLeftToSlideAreMisses) {
  Begin(30);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(WaitUntil([] { return Player::Has("dicGame"); }));
    Enter();
  }
  EXPECT_TRUE(WaitFor<UIGame>());
  EXPECT_EQ(Result(), std::pair(false, -1.f));
}

TEST_F(HandGame, RunningOutOfTimeFailsItOnceWhateverWasWon) {
  Begin(5);
  // The glyph row starts with left, so the first up costs 3 of the 5 seconds. One glyph is still
  // won, yet the result is FailEffect.
  Enter({"up", "up", "right", "up"});
  SlideTo(20);
  player.Tap("confirm");
  Wait(0.9f);
  Shot("HandGameFailure");
  Wait(5);
  EXPECT_EQ(Result(), std::pair(false, -1.f));
  EXPECT_EQ(endings, 1);
}

TEST_F(HandGame, AStorysBattleFollowsItOverTheLifeScreen) {
  Open<UIGame>();
  DramaManager::GetReward({"12:wolf:1"}, ',', true);
  ASSERT_TRUE(WaitFor<UIHandGame>());
  ASSERT_TRUE(WaitFor<UIBattlePopup>(60));
  EXPECT_TRUE(UIManager::IsShown<UIGame>());
  EXPECT_EQ(AudioManager::NowBGM(), "fight");
}

TEST_F(HandGame, WithoutARowItGoesStraightOn) {
  // The row is written for Level 9, which is not the realm of this life, so the lookup finds
  // nothing.
  Begin(30, 9);
  EXPECT_TRUE(TakeError("hand-seal"));
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(UIManager::IsShown<UIGame>());
}

}  // namespace
}  // namespace qingya
