/*
 * Works one page of controls with simulated taps, drags, keys and wheel turns, then reads the
 * result back from the components. The fixture builds the page in its constructor, and GoogleTest
 * makes a new fixture for each test, so the controls start afresh every time. Paths such as tab[2]
 * count repeated nodes from 0.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/LayoutTest.h"

namespace qingya {
namespace {

constexpr const char* kGallery = R"(<Image sprite="bg_paper">
  <Row with="ToggleGroup" pos="0,560" gap="8"><Tab name="tab" text="卷{i}" repeat="3"/></Row>
  <Row pos="0,450" gap="16"><PrimaryButton name="go" text="继续"/><VideoButton text="看视频"/><RoundButton glyph="glyph_bag" text="背包"/></Row>
  <Row pos="0,330" gap="16"><CheckBox name="check" text="音乐"/><SliderBar name="slider"/></Row>
  <Row pos="0,230" gap="16"><TextField name="field" placeholder="兑换码" limit="4"/><DropdownField name="choice" options="暴击 击晕 连击"/></Row>
  <Row pos="0,100" gap="16"><Bar amount="0.6"/><Image sprite="dj_31" fillFrom="clockwise" fill="0.7"/><CircleImage sprite="story_moon" size="120,120"/></Row>
  <ScrollView name="list" sprite="ui_inset" size="660,500" pos="0,-300">
    <Column style="scrollContent" padding="20" gap="10"><PlainButton name="row" text="第{i}行" repeat="20"/></Column>
  </ScrollView>
</Image>)";

class Controls : public LayoutTest {
 protected:
  Controls() { Build(kGallery); }
  static Vec2 CentreOf(std::string_view path) { return Player::Find(path).WorldRect().Center(); }
};

TEST_F(Controls, EveryControlAnswersThePointerAndTheKeyboard) {
  player.Tap("tab[0]");
  player.Tap("tab[2]");
  // A second tap on the chosen tab must leave it on.
  player.Tap("tab[2]");
  EXPECT_FALSE(Get<Toggle>("tab[0]").IsOn());
  EXPECT_TRUE(Get<Toggle>("tab[2]").IsOn());

  // The drag ends 78 right of the middle, which has to read a quarter of the range more: 0.5 +
  // 0.25.
  player.Drag(CentreOf("slider"), CentreOf("slider") + Vec2{78, 0});
  EXPECT_FLOAT_EQ(Get<Slider>("slider").Value(), 0.75f);

  player.Tap("field");
  // Five characters meet a limit of 4, so 崖 is dropped and Backspace then takes 青. The tag stays
  // as typed text.
  Input::Instance().Type("<b>青崖");
  Input::Instance().PressKey(Key::Backspace);
  // Tapping another control takes the keyboard from the field, so the next typing must not reach
  // it.
  player.Tap("check");
  Input::Instance().Type("unheard");
  Step();
  EXPECT_EQ(Get<InputField>("field").GetText(), "<b>");

  player.Tap("choice");
  Shot("controls");
  player.TapText("连击");
  EXPECT_EQ(Get<Dropdown>("choice").Value(), 2);
  EXPECT_FALSE(Player::Has("DropdownList"));
}

TEST_F(Controls, ACoveredOrSwitchedOffButtonIsNotClicked) {
  int clicks = 0;
  auto& go = Get<Button>("go");
  go.onClick.Add([&] { ++clicks; });
  go.SetInteractable(false);
  player.TapAt(CentreOf("go"));
  // Switched on again, so that only the cover can stop the next tap.
  go.SetInteractable(true);
  Node& cover = *Build(R"(<Node stretch="both" blocks="true"/>)");
  player.TapAt(CentreOf("go"));
  EXPECT_EQ(clicks, 0);

  cover.inputMode = InputMode::Transparent;
  player.TapAt(CentreOf("go"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ADragScrollsTheListInsteadOfTappingAndTheListComesToRestInside) {
  auto& list = Get<ScrollView>("list");
  Get<Button>("row[3]").onClick.Add([] { ADD_FAILURE() << "the drag was taken for a tap"; });
  EXPECT_FALSE(Player::CanTap("row[10]"));
  player.Drag(CentreOf("row[3]"), CentreOf("row[3]") + Vec2{0, 200});
  const float released = list.NormalizedPosition().y;
  // The list glides on after the release. Its y is 1 at the top and 0 at the bottom, so gliding on
  // lowers it.
  Wait(3);
  EXPECT_LT(list.NormalizedPosition().y, released);

  player.Drag(CentreOf("list"), CentreOf("list") - Vec2{0, 2000});
  Wait(2);
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  Input::Instance().Move(CentreOf("list"));
  Input::Instance().TurnWheel({0, -100});
  Step();
  EXPECT_EQ(list.NormalizedPosition().y, 0);
}

TEST_F(Controls, AListReportsThatItsContentHasGrown) {
  auto& list = Get<ScrollView>("list");
  int changes = 0;
  list.onValueChanged.Add([&] { ++changes; });
  // The listener is counting already, so these frames must report nothing; the one change expected
  // comes from the new child.
  Step(5);
  list.Content().AddChild().SetSize({10, 100});
  Step(5);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace qingya
