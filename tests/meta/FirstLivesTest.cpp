/*
 * Plays a new player's first three lives from launch to the draw shop, with taps in place of
 * shortcuts into the records. Short tables make the years, levels and tribulations predictable.
 * PlayUntil keeps tapping the next useful control until a condition holds, and Visit uses it to
 * follow a guide to its end. The test goes through breakthrough, death, a talent purchase and
 * rebirth, then restarts to see which guides were saved as finished.
 */
#include "data/records/GameData.h"
#include "data/records/TalentData.h"
#include "growth/screens/UIRoleCreation.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "growth/screens/UITimeTravel.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIMainPanel.h"
#include "meta/guide/GuideManager.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

using enum GuideType;

/// A new player, from the very first launch on and by taps alone. The story is plain years, a level takes
/// four of them, and the first tribulation is harmless and the second deadly.
class FirstLives : public GameTest {
 protected:
  static constexpr int kTalentPower = 500;

  static void InstallShortLives() {
    std::string years = "ID,Age,Des";
    // Writes one row per year; age 3, for example, becomes "y3,3,又一年".
    for (int age = 1; age <= 99; ++age) years += fmt::format("\ny{0},{0},又一年", age);
    std::string levels = "ID,GradeName,Image,Stage,UpperLimit,AutoIncrease,Soul";
    for (int level = 1; level <= 12; ++level)
      levels += fmt::format("\n{},练气,badge_realm_1,前期,40,10,100", level);

    FixtureTables::Install(
        "main", "ID,FloorLimit,UpperLimit,OutsideZX,OutsideMain,BoxInterval\n1,1,99,zx_1,main_1,40");
    FixtureTables::Install("zx_1", years);
    FixtureTables::Install("main_1", years);
    FixtureTables::Install("EXP", levels);
    FixtureTables::Install("enter_mj", "ID");
    // The option of the first row has no effect. That of the second leads to the doom row, whose
    // huge negative reward kills the role.
    FixtureTables::Install(
        "dujie",
        "ID,Level,Des,Light,Reward,Option1,OptionEffect1\n"
        "first,1,云来,,,硬接,\nsecond,2,云来,,,硬接,doom\ndoom,0,雷落,3;1,11:-99999999,硬接,");
    FixtureTables::Install(
        "m_fate",
        fmt::format("ID,Type,Money,EffectType,EffectParam0,EffectParam1,EffectParam2,EffectParam3,icon\n"
                    "1,1,10,{},{},,,,talent_power\n2,0,10,1,10,3,2,3,talent_rebirth",
                    static_cast<int>(TalentEffectType::InitialStrength), kTalentPower));
  }

  static const GameData& Role() { return GameDataManager::Data(); }

  /// Taps whatever leads on until `isDone`.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& isDone) {
    // A ceiling on the taps, so that a story which gets stuck fails the test and does not loop
    // forever.
    constexpr int kMostTaps = 1000;
    for (int tap = 0; tap < kMostTaps && !isDone(); ++tap) {
      TapWayOn();
      Wait(0.3f);
    }
    // Asks once more, because the last tap may be the one that got there.
    return isDone();
  }
  template <class Screen>
  [[nodiscard]] bool PlayUntil() {
    return PlayUntil(UIManager::IsShown<Screen>);
  }

  /// Opens a screen for the first time, and follows its guide to the end.
  void Visit(std::string_view button) {
    player.Tap(button);
    // The guide must be seen running first; otherwise the wait for its end would succeed before it
    // had begun.
    ASSERT_TRUE(WaitUntil(GuideManager::IsDoing)) << button;
    ASSERT_TRUE(PlayUntil([] { return !GuideManager::IsDoing(); }));
  }

  void BeReborn() {
    player.Tap("UIMainPanel/start");
    ASSERT_TRUE(PlayUntil<UIGame>());
  }

  FakeServices services;

 private:
  void TapWayOn() {
    // While a guide runs, taps are kept to its own button and the talent button it may point at.
    if (GuideManager::IsDoing()) return TapFirstOf({"GuideUI/next", "UIMainPanel/talent"});
    // The order is the priority. Popups come before the choices of the game screen, and the first
    // path with a usable control gets the tap.
    TapFirstOf({"UIRoleCreation/next", "UIAwardPopup/bg", "UIEquipInfoPopup/sell", "UIEquipInfoPopup/use",
                "UIEquipInfoPopup/bg", "UITimeTravel/close", "UIDiePopup/again", "UIGame/optionItem",
                "UIGame/continueBtn", "optionGroup/optionItem", "succeedPanel/close", "itemGroup/select"});
  }

  void TapFirstOf(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      for (Node* control : Player::FindAll(path)) {
        const Button* button = control->GetComponent<Button>();
        // Controls that are disabled or offer no point to tap are passed over. If none is left
        // nothing is tapped, and PlayUntil tries again after its pause.
        if (button != nullptr && button->IsEnabled() && button->IsInteractable() && Player::PointOn(*control))
          return player.Tap(*control);
      }
    }
  }
};

TEST_F(FirstLives, ANewPlayerBreaksThroughDiesGrowsAndIsGuidedOnceAtEachFirstSight) {
  services.Install();
  Launch();
  player.Tap("UIPrivacyMessage/confirm");
  ASSERT_TRUE(WaitFor<UIRoleCreation>());
  InstallShortLives();
  ASSERT_TRUE(PlayUntil<UIGame>());
  Visit("UIGame/systemBtn");
  Visit("UIGame/emotionBtn");

  ASSERT_TRUE(PlayUntil<UISurviveCatastrophe>());
  // Remembered before the tribulation, since the breakthrough is expected to replace the main
  // skill.
  const int firstSkill = Role().skillData.mainSkill;
  ASSERT_TRUE(PlayUntil<UIGame>());
  EXPECT_EQ(Role().RoleLevelRealm(), 2);
  EXPECT_NE(Role().skillData.mainSkill, firstSkill);
  ASSERT_TRUE(PlayUntil<UISurviveCatastrophe>());
  ASSERT_TRUE(PlayUntil<UIDiePopup>());
  ASSERT_TRUE(PlayUntil([] { return GuideManager::IsFinishGuide(TalentGuide); }));

  player.Tap("UIMainPanel/talent");
  player.Tap("UITalent/unLock");
  player.Tap("UITalent/close2");
  BeReborn();
  EXPECT_GT(Role().power, kTalentPower);
  ASSERT_TRUE(PlayUntil<UITimeTravel>());

  // The draw shop opens after the third life.
  ASSERT_TRUE(PlayUntil<UIMainPanel>());
  ASSERT_TRUE(PlayUntil([] { return Player::CanTap("UIMainPanel/start"); }));
  BeReborn();
  ASSERT_TRUE(PlayUntil<UIMainPanel>());
  ASSERT_TRUE(PlayUntil([] { return Player::CanTap("UIMainPanel/system"); }));
  Visit("UIMainPanel/system");

  RestartEngine();
  // ElementsAre demands this exact order and length, so a guide recorded twice or out of turn
  // fails here as well.
  EXPECT_THAT(
      GuideDataManager::Data().FinishGuideList,
      testing::ElementsAre(SystemStoreGuide, DramaRecordGuide, BoxGuide, DieGuide, TalentGuide, ShopGuide));
}

}  // namespace
}  // namespace qingya
