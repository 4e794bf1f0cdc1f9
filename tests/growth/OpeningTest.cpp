/*
 * Plays the opening story, from its first lines to character creation, by dragging cards, tapping
 * figures and pressing the seal. The first test goes through the full popup, while the others
 * start the played scene alone with BeginScene and count how often it reports its end. The stages
 * depend on each other: the cards must be revealed before the figures can be tapped, and all three
 * figures tapped before the seal is offered.
 */
#include <fmt/core.h>

#include "engine/ui/Layout.h"
#include "growth/screens/StartDramaPanel.h"
#include "growth/screens/UIDramaGuidePopup.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/screens/UIDramaLife.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

class Opening : public GameTest {
 protected:
  void SetUp() override {
    services.InstallStarted();
    SetUpScreens();
  }

  /// Starts the played scene alone.
  void BeginScene() {
    Node* scene = Layout::Instantiate("StartDramaPanel", Player::Find("popupRoot"));
    // The scene reports its end through this callback. Counting the calls shows both an end that
    // comes too early and one that comes twice.
    scene->GetComponent<StartDramaPanel>()->Init([this] { ++endings; });
    Step();
  }

  void DropCard(const std::string& card, const std::string& figure) {
    // Aims 130 units off the figure's origin along the second axis, since the drop is judged by
    // position.
    player.Drag(Player::Find(card).WorldPosition(), Player::Find(figure).WorldPosition() + Vec2{0, 130});
  }

  // Each card belongs to one figure, and the names do not match: the left card goes to the right
  // figure.
  void RevealAll() {
    DropCard("middleItem", "leftDown");
    DropCard("leftItem", "rightDown");
    DropCard("rightItem", "middleDown");
  }

  // A button can be on screen and still be switched off while its stage has not come, so both
  // conditions are checked.
  static bool IsOffered(const std::string& path) {
    return Player::CanTap(path) && Player::Find(path).GetComponent<Button>()->IsInteractable();
  }

  void TapWhenOffered(const std::string& path) {
    // Also waits for the pointing finger, which appears when the stage wants the tap. A failed
    // ASSERT leaves only this helper, so the calling test runs on.
    ASSERT_TRUE(WaitUntil([&] { return IsOffered(path) && Player::Has("finger"); }, 60)) << path;
    player.Tap(path);
  }

  void ReplayTheBlows() {
    // The order is part of the story: the right figure is not offered until the middle one has
    // been tapped.
    for (const char* figure : {"middleDown", "rightDown", "leftDown"}) {
      TapWhenOffered(fmt::format("{}/role_Btn", figure));
    }
  }

  void ShotAtLine(std::string_view words, const std::string& name) {
    ASSERT_TRUE(WaitUntil([&] { return Player::Sees(words); }, 60)) << words;
    // Lets the line and its animation settle before the picture is taken.
    Wait(2.5f);
    Shot(name);
  }

  FakeServices services;
  int endings = 0;
};

TEST_F(Opening, LeadsThroughEveryStepIntoCharacterCreation) {
  Open<UIDramaGuidePopup>();
  ShotAtLine("万年以前", "UIDramaGuidePopup");
  ShotAtLine("吞星兽", "OpeningBattle");
  ShotAtLine("七根长钉", "OpeningNails");
  ShotAtLine("是谁钉死了天门", "OpeningCards");
  player.Tap("explain");
  Wait(0.4f);
  Shot("UIDramaGuideDes");
  player.Tap("UIDramaGuideDes/close");
  Wait(0.4f);
  RevealAll();
  ShotAtLine("天门一开", "OpeningRevealed");
  TapWhenOffered("middleDown/role_Btn");
  TapWhenOffered("rightDown/role_Btn");
  ShotAtLine("图纸", "OpeningBlow");
  TapWhenOffered("leftDown/role_Btn");
  ShotAtLine("借过", "OpeningSentence");
  ShotAtLine("我的笔", "OpeningNight");
  TapWhenOffered("seal");
  Wait(0.3f);
  Shot("OpeningSeal");
  ShotAtLine("一万年后", "OpeningEnd");
  player.Tap("dramaScene5/start");
  ASSERT_TRUE(WaitFor<UIRoleCreation>());
  EXPECT_EQ(UIManager::GetBase<UIDramaGuidePopup>(), nullptr);

  std::vector<std::string> steps;
  for (int step = 1; step <= 19; ++step) steps.push_back(fmt::format("guide:guide_5_{}", step));
  // Other events are removed first, so the comparison proves that all 19 steps were logged once
  // each and in order.
  std::erase_if(services.tracked,
                [](const std::string& value) { return !value.starts_with("guide:guide_5_"); });
  EXPECT_EQ(services.tracked, steps);
  EXPECT_TRUE(WaitFor<UIDramaLife>());
}

// The left card belongs to rightDown. On the wrong figure it returns to its place and the finger
// stays, while the right drop reveals the figure and uses up the card. No dialogue starts yet, as
// two cards are left.
TEST_F(Opening, ACardRevealsOnlyItsOwnFigure) {
  BeginScene();
  const Vec2 place = Player::Find("leftItem/role").WorldPosition();
  DropCard("leftItem", "leftDown");
  EXPECT_TRUE(Player::Has("leftDown/roleFrame"));
  EXPECT_EQ(Player::Find("leftItem/role").WorldPosition(), place);
  EXPECT_TRUE(Player::Has("finger"));

  DropCard("leftItem", "rightDown");
  EXPECT_TRUE(Player::Has("rightDown/role"));
  EXPECT_FALSE(Player::Has("leftItem/role"));
  EXPECT_FALSE(Player::Has("finger"));
  EXPECT_FALSE(Player::Has("dialogueBg"));
}

TEST_F(Opening, SkipEndsALineButNeverAStageThatWaitsForThePlayer) {
  BeginScene();
  RevealAll();
  // More taps than there are lines to skip. The surplus must not carry the scene past the middle
  // figure, which waits for a tap.
  for (int tap = 0; tap < 12; ++tap) player.Tap("skip");
  Wait(1);
  EXPECT_TRUE(IsOffered("middleDown/role_Btn"));
  EXPECT_FALSE(IsOffered("rightDown/role_Btn"));
}

TEST_F(Opening, TheSealActsOnceAndWaitsForTheLastLine) {
  std::string plot = "SignID,Type,Name,Number,Des\n";
  for (int line = 3; line <= 11; ++line) {
    plot += fmt::format("{},{},{},5,话\n", line, std::min(line, 8), line < 8 ? "voice_1s" : "voice_4s");
  }
  FixtureTables::Install("plot", plot);
  BeginScene();
  RevealAll();
  ReplayTheBlows();
  TapWhenOffered("seal");
  // These taps come while the last stage is speaking. They may neither end the scene early nor
  // make it end a second time.
  for (int tap = 0; tap < 3; ++tap) {
    Wait(0.6f);
    player.TapAt(Player::Find("seal").WorldPosition());
  }
  EXPECT_EQ(endings, 0);
  Wait(10);
  EXPECT_EQ(endings, 1);
}

TEST_F(Opening, StagesWithoutLinesAreLoggedAndPassed) {
  // The table has a header and no rows, so each stage finds nothing to say. The scene still has to
  // reach its end, with the lack reported as an error.
  FixtureTables::Install("plot", "SignID,Type");
  BeginScene();
  RevealAll();
  ReplayTheBlows();
  TapWhenOffered("seal");
  Wait(1);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(TakeError("plot has no line"));
}

}  // namespace
}  // namespace qingya
