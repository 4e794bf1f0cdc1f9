/*
 * Exercises the developer panel, whose rows pair a label with inputs and a button, and checks what
 * they change in the running life. SetUp starts a life and opens the panel by key; Run finds a row
 * by its label, fills it in and taps it. The tests then read the game records or look for the
 * screen that should have opened. The last test feeds in unusable values and expects the life to
 * stay as it was.
 */
#include "battle/screens/UIBattlePopup.h"
#include "battle/screens/UIHandGame.h"
#include "data/records/BoxData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "growth/screens/UIDramaGuidePopup.h"
#include "life/screens/UIGame.h"
#include "meta/screens/UITest.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DeveloperPanel : public GameTest {
 protected:
  void SetUp() override {
    SetUpScreens();
    // Level 1 and age 5 are the values the last test expects to find unchanged.
    StartLife(1, 5);
    // The key must be hooked up before it is pressed, or the press would open nothing.
    UITest::OpenOnKey();
    Input::Instance().PressKey(Key::F12);
    Wait(0.4f);
  }

  /// Fills the inputs of the row with that label, and taps its button.
  void Run(std::string_view label, const std::string& first = {}, const std::string& second = {}) {
    for (Node* row : Player::FindAll("UITest/itemGroup")) {
      // A label needs to match only the start of the row's text, and the first matching row is the
      // one used.
      if (!Player::TextOf(*row).starts_with(label)) continue;
      // The text is set even when the argument was left out, so an input filled by an earlier Run
      // is cleared.
      if (Node* field = row->Find("input")) field->GetComponent<InputField>()->SetText(first);
      if (Node* field = row->Find("input2")) field->GetComponent<InputField>()->SetText(second);
      return player.Tap(*row->Find("button"));
    }
    FAIL() << "no row " << label;
  }

  template <class Row>
  static std::string FirstId() {
    // Needs a table with at least one row, since front() on an empty list is undefined.
    return std::to_string(StaticData::GetInfoList<Row>().front()->ID);
  }

  static const GameData& Role() { return GameDataManager::Data(); }
  static auto Held(GameItemType type) { return GameDataManager::GetGameItems(type).size(); }
};

TEST_F(DeveloperPanel, EachRowChangesWhatItsLabelSays) {
  // At this point the close button leaves the panel shown, whereas the same tap at the end of the
  // test hides it.
  player.Tap("UITest/close");
  ASSERT_TRUE(UIManager::IsShown<UITest>());
  Wait(1);
  Shot("UITest");
  // A copy on purpose: Role() returns a reference to the live data, and sums compared with that
  // would move along with it.
  const GameData before = Role();
  Run("设置年龄", "30");
  EXPECT_EQ(Role().age, 29);
  Run("增加灵石", "70");
  EXPECT_EQ(Role().fairyStone, before.fairyStone + 70);
  Run("增加魂晶", "80");
  // Spending the 80 succeeds only if they were really added.
  EXPECT_TRUE(PlayerDataManager::UseAtma(80));
  Run("获得道具", "1", "3");
  EXPECT_EQ(GameDataManager::GetGameItem(GameItemType::Prop, 1)->count, 3);
  // Clears the starting gear, so that exactly one piece is held after the next row.
  Run("清空装备");
  Run("获得装备", FirstId<equip_Info>(), "6");
  EXPECT_EQ(Held(GameItemType::Equip), 1u);
  Run("获得功法", FirstId<skill_Info>());
  EXPECT_GE(Held(GameItemType::Skill), 1u);
  Run("全套装备");
  EXPECT_GT(Held(GameItemType::Equip), 5u);
  Run("增加四维", "9");
  EXPECT_EQ(Role().agility, before.agility + 9);
  Run("设置主技能", "102");
  EXPECT_EQ(Role().skillData.mainSkill, 102);
  Run("增加修为", "4");
  EXPECT_EQ(Role().roleExp, 4);
  Run("设置等级", "6");
  // This run leaves the input empty; after it and the run with 6, the level is 7.
  Run("设置等级");
  EXPECT_EQ(Role().roleLevel, 7);
  Run("盲盒进度");
  EXPECT_EQ(BoxDataManager::Data().boxExp, 100);
  Run("任务进度", "1");
  EXPECT_EQ(GameTaskDataManager::Data().progress, 1);
  Run("秘境技能", FirstId<skill_mj_Info>());
  EXPECT_EQ(ExperienceGameDataManager::Data().skillList.size(), 1u);

  const float stun = GameDataManager::GetRoleBattleInfo().stun;
  // Option 1 selects stun. The input is in percent, so 12.5 adds 0.125.
  Player::Find("dropdown").GetComponent<Dropdown>()->SetValue(1);
  Run("战斗属性", "12.5");
  EXPECT_FLOAT_EQ(GameDataManager::GetRoleBattleInfo().stun, stun + 0.125f);
  Run("获得命格", "77");
  EXPECT_THAT(FateDataManager::Data().fateList, Contains(77));
  player.Tap("UITest/close");
  EXPECT_FALSE(UIManager::IsShown<UITest>());
}

TEST_F(DeveloperPanel, RowsOpenTheirScreens) {
  Open<UIGame>();
  Run("显示剧情", "zx_1", "age3");
  EXPECT_TRUE(WaitUntil([] { return Player::Sees("白鹤"); }));
  Run("渡劫");
  Wait(0.2f);
  // Progress beyond the end is shown as 100%.
  Run("突破进度", "140");
  EXPECT_THAT(Player::TextOf("UISurviveCatastrophe/progressText"), HasSubstr("100%"));
  Run("开场剧情");
  ASSERT_TRUE(WaitFor<UIDramaGuidePopup>());
  UIManager::HideUI<UIDramaGuidePopup>();
  Open<UIGame>();
  Run("开始战斗", "wolf");
  ASSERT_TRUE(WaitFor<UIBattlePopup>());
  // Run searches the rows of the panel, so it is opened again after the battle has started.
  Open<UITest>();
  Run("结印");
  EXPECT_TRUE(WaitFor<UIHandGame>());
  EXPECT_FALSE(UIManager::IsShown<UITest>());
}

TEST_F(DeveloperPanel, InputThatIsNoNumberOrNamesNoRowIsIgnored) {
  const auto equipment = Held(GameItemType::Equip);
  Run("设置年龄", "十八");
  Run("设置等级", "9999");
  Run("设置主技能", "9999");
  Run("获得道具", "9999", "1");
  // The piece exists but 7 is refused, while the first test gets one with 6.
  Run("获得装备", FirstId<equip_Info>(), "7");
  Run("开始战斗", "nobody");
  Run("显示剧情", "nowhere", "");
  Wait(0.2f);
  EXPECT_EQ(Role().age, 5);
  EXPECT_EQ(Role().roleLevel, 1);
  EXPECT_EQ(Role().skillData.mainSkill, 0);
  EXPECT_EQ(Held(GameItemType::Prop), 0u);
  EXPECT_EQ(Held(GameItemType::Equip), equipment);
  EXPECT_FALSE(UIManager::IsShown<UIBattlePopup>());
  EXPECT_TRUE(HasLogged("ignores \"十八\""));
}

}  // namespace
}  // namespace qingya
