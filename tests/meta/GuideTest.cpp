/*
 * Plays the guided tutorials through a simulated player and checks which control each step leaves
 * open, when a tap counts and when a guide is recorded as finished. A test opens a screen or
 * broadcasts a guide's event, then Follow walks the steps, letting ExpectStep check each one
 * before it taps on. The assertions read the saved guide record: the step index while a guide
 * runs, and afterwards the list of finished guides in the order they ended. The screens have to be
 * set up before GuideManager::Init, which StartGame sees to.
 */
#include "data/records/BoxData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "engine/assets/Assets.h"
#include "life/screens/UIAwardPopup.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "meta/guide/GuideManager.h"
#include "meta/guide/GuideUI.h"
#include "meta/screens/UISystemShop.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

using enum GuideType;
using testing::ElementsAre;

class Guide : public GameTest {
 protected:
  Guide() { StartGame(); }

  // Kept apart from the constructor because a test that restarts the engine has to run the same
  // two calls again before guides can react.
  void StartGame() {
    SetUpScreens();
    GuideManager::Init();
  }

  // Each guide has its own event, found by adding its enum value to the base event. The value
  // travels as the argument too.
  static void Trigger(GuideType type) {
    EventSystem::Broadcast(Const::Event_DieGuide + static_cast<int>(type), static_cast<int>(type));
  }
  static const GuideData& Record() { return GuideDataManager::Data(); }

  void OpenLife() {
    StartLife(1, 12);
    Open<UIGame>();
  }
  void Die() {
    StartLife(3, 40);
    Open<UIDiePopup>();
  }

  /// Waits until the step has had its say, and expects the hole on `control` (none when it is empty) with
  /// neither 小满 nor her bubble in the way.
  void ExpectStep(const std::string& control) {
    // A step begun by its event starts to accept taps between 1.4 and 1.6 seconds in, as the early
    // tap test shows, so after 2.4 seconds the tap that follows in Follow counts.
    Wait(2.4f);
    const GuideState& state = Record().GuideState;
    // The index counts from zero and the label from one, so index 0 ends in "_1". The label names
    // both the failure trace and the picture.
    const std::string step = fmt::format("{}_{}", ToString(state.type), state.actionStepIndex + 1);
    SCOPED_TRACE(step);
    const Rect hole = Player::Find("guideView").GetComponent<GuideView>()->Hole();
    EXPECT_EQ(hole.IsEmpty(), control.empty());
    if (!control.empty()) {
      // Only the centre of the control has to lie in the hole, so the two rectangles need not
      // match in size.
      EXPECT_TRUE(hole.Contains(Player::Find(control).WorldRect().Center()));
    }
    for (const char* part : {"guideTip/hero", "guideTip/tipBg"}) {
      const Rect rect = Player::Find(part).WorldRect();
      EXPECT_TRUE(rect.Intersection(hole).IsEmpty()) << part << " covers the hole";
      EXPECT_TRUE(kCanvasRect.Contains(rect.Center()));
    }
    EXPECT_NE(Player::TextOf("tipText"), "");
    Shot(step);
  }

  /// Taps through one step for each control.
  void Follow(std::initializer_list<const char*> controls) {
    // The order matters: the tap replaces the step, so its hole and texts must be checked first.
    // The tap goes to the guide's own button, not to the control in the hole.
    for (const char* control : controls) {
      ExpectStep(control);
      player.Tap("GuideUI/next");
    }
    Step(2);
  }
};

TEST_F(Guide, FirstDeathIsExplainedAndLeadsToTheTalents) {
  Die();
  Follow({"", "payment", "summary", "again"});
  player.Tap("again");
  ASSERT_TRUE(WaitFor<UIAwardPopup>());
  Wait(2);
  // The two seconds with the award popup open show that the talent guide holds back until the
  // popup is hidden.
  EXPECT_FALSE(GuideManager::IsDoing());
  Panel<UIAwardPopup>().Hide();

  ExpectStep("UIMainPanel/talent");
  // While this step is up, the talent button is the sole control that answers. The player taps the
  // button itself, and the guide still moves on to the six steps below.
  EXPECT_THAT(Player::Controls(), ElementsAre(&Player::Find("UIMainPanel/talent")));
  player.Tap("UIMainPanel/talent");
  Follow({"", "toggleGroup[2]", "UITalentItem", "unLock", "UITalent/close2", "UIMainPanel/start"});
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(DieGuide, TalentGuide));
  EXPECT_FALSE(Record().GuideState.isDoing);
  EXPECT_TRUE(Player::CanTap("UIMainPanel/start"));
}

TEST_F(Guide, FirstFullBoxIsOpenedByItsGuide) {
  OpenLife();
  BoxDataManager::AddBoxExp(1000);
  player.Tap("continueBtn");
  Follow({"boxFrame", "boxFrame"});
  // Two steps point at the box without opening it. The item exists only after the third, which is
  // why the steps are followed in two groups.
  EXPECT_FALSE(GameDataManager::Data().boxGameItem);
  Follow({"boxFrame"});
  EXPECT_TRUE(GameDataManager::Data().boxGameItem);
  ASSERT_TRUE(WaitFor<UIEquipInfoPopup>());
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(BoxGuide));
}

TEST_F(Guide, SystemScreenAndRecordAreExplainedOnceAndReturnToTheLife) {
  OpenLife();
  player.Tap("systemBtn");
  Follow({"UIGoldfinger/task", "UIGoldfinger/shop", "UIGoldfinger/ad", "UIGoldfinger/close"});
  player.Tap("emotionBtn");
  Follow({"UIDramaRecord/mood", "UIDramaRecord/mood", "main/group", "hearts", "hearts", "hearts",
          "UIDramaRecord/close"});
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(SystemStoreGuide, DramaRecordGuide));

  // On the second visit the record's guide is already finished, so the close button answers after
  // a second with no steps in between.
  player.Tap("emotionBtn");
  Wait(1);
  EXPECT_TRUE(Player::CanTap("UIDramaRecord/close"));
}

TEST_F(Guide, RecordGuideReturnsToTheDeathScreenThatOpenedIt) {
  Die();
  // Opening the death screen has started its guide, which would keep the record button out of
  // reach, so it is ended by hand first.
  GuideManager::FinishGuide(DieGuide);
  player.Tap("dramaRecord");
  // One tap for each of the seven steps that the record guide has in the test above.
  for (int step = 0; step < 7; ++step) player.Tap("GuideUI/next");
  Wait(1);
  EXPECT_TRUE(Player::CanTap("UIDiePopup/again"));
  // The other test opens the record from a life and lands back there. Here the life must not
  // appear, since the death screen was the opener.
  EXPECT_FALSE(UIManager::IsShown<UIGame>());
}

TEST_F(Guide, DrawShopIsExplainedAndLeadsHome) {
  HistoryDataManager::SetMaxRoleLevel(1);
  Open<UISystemShop>();
  Follow({"", "tiers", "shopItemList_Go", "backpack", "draw", "UISystemShop/close", "UIMainPanel/start"});
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(ShopGuide));
}

// A trigger that arrives during another guide is neither queued nor counted as seen: TaskGuide
// starts only when it is triggered again. DieGuide, once finished, no longer reacts to its event.
// Both guides point at the same four controls.
TEST_F(Guide, TriggerDuringAnotherGuideIsIgnoredAndStaysArmed) {
  Die();
  Trigger(TaskGuide);
  Follow({"", "payment", "summary", "again"});
  Trigger(DieGuide);
  EXPECT_FALSE(GuideManager::IsDoing());

  Trigger(TaskGuide);
  Follow({"", "payment", "summary", "again"});
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(DieGuide, TaskGuide));
}

TEST_F(Guide, EarlyTapsAreSwallowedButTheStepEventIsNot) {
  Die();
  Wait(1);
  // Tapped by position, because the control itself cannot be reached through the guide. One second
  // is too early, so the index stays at 0.
  player.TapAt(Player::Find("again").WorldRect().Center());
  EXPECT_EQ(Record().GuideState.actionStepIndex, 0);
  Shot("GuideUI");

  EventSystem::Broadcast(Const::Event_NextGuideStep);
  EXPECT_EQ(Record().GuideState.actionStepIndex, 1);
  // The delay starts afresh with the new step: next is still closed 1.4 seconds after the event
  // and open at 1.6.
  Wait(1.4f);
  EXPECT_FALSE(Player::CanTap("GuideUI/next"));
  Wait(0.2f);
  EXPECT_TRUE(Player::CanTap("GuideUI/next"));
}

TEST_F(Guide, QuittingDuringAGuideCountsItAsSeen) {
  Die();
  // The first launch finds the interrupted guide and lists it as finished. The second proves that
  // it is not listed twice.
  for (int launch = 0; launch < 2; ++launch) {
    RestartEngine();
    StartGame();
  }
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(DieGuide));
  Trigger(DieGuide);
  EXPECT_FALSE(GuideManager::IsDoing());
  Trigger(BoxGuide);
  EXPECT_TRUE(GuideManager::IsDoing());
}

TEST_F(Guide, ChangeOfScreenFinishesTheGuideThatItSweepsAway) {
  Die();
  // This takes the guide's popup away in the middle of a step. Unless the guide were finished with
  // it, the manager would stay busy and ignore the trigger below.
  UIManager::DestroyNormalAndPop();
  Step();
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(DieGuide));
  Trigger(TaskGuide);
  EXPECT_TRUE(WaitFor<GuideUI>());
}

TEST_F(Guide, GuideThatCannotBeLoadedIsFinished) {
  // The empty layout replaces that of the guide, so its first step finds no "next". The guide must
  // end instead of leaving its popup over the screen.
  Assets::Instance().Provide(AssetKind::Layout, "BoxGuide", "<BoxGuide/>");
  Trigger(BoxGuide);
  Step(5);
  EXPECT_TRUE(TakeError("next"));
  EXPECT_TRUE(GuideManager::IsFinishGuide(BoxGuide));
  EXPECT_FALSE(Player::Has("GuideUI"));
}

TEST_F(Guide, GuideWhosePopupCannotBeLoadedIsFinished) {
  // Here the popup shared by the guides is the empty one, while BoxGuide's own layout stays
  // intact.
  Assets::Instance().Provide(AssetKind::Layout, "GuideUI", "<GuideUI/>");
  Trigger(BoxGuide);
  Step(5);
  EXPECT_TRUE(TakeError("GuideUI"));
  EXPECT_TRUE(GuideManager::IsFinishGuide(BoxGuide));
  EXPECT_FALSE(GuideManager::IsDoing());
}

TEST_F(Guide, MissingScreensAndTipsAreLoggedAndTheGuideGoesOn) {
  // One tip for a guide of seven steps, and no screen open to point at. Both lacks are logged, yet
  // seven taps still finish the guide.
  FixtureTables::Install("tutorial", "SignID,Type,Des\n1,TalentGuide,只此一句");
  Trigger(TalentGuide);
  for (int step = 0; step < 7; ++step) player.Tap("GuideUI/next");
  EXPECT_THAT(Record().FinishGuideList, ElementsAre(TalentGuide));
  EXPECT_TRUE(TakeError("is not on screen"));
  EXPECT_TRUE(TakeError("run out of tips"));
}

}  // namespace
}  // namespace qingya
