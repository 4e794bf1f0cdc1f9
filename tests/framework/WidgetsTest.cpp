/*
 * Builds widgets from small layouts, drives them with presses, drags and waits, and checks what
 * they show or report. Positions are measured from the centre with y up, so an empty position
 * means the middle. Many expected figures follow from the sizes in the layout strings.
 */
#include "engine/ui/Input.h"
#include "framework/CircleOutline.h"
#include "framework/NumberAnimExtension.h"
#include "framework/PointerEventExtension.h"
#include "framework/UIHooks.h"
#include "framework/widgets/ImageVariants.h"
#include "framework/widgets/Joystick.h"
#include "framework/widgets/PressedManager.h"
#include "framework/widgets/SceneUtilities.h"
#include "framework/widgets/UIScrollRect.h"
#include "support/LayoutTest.h"

namespace qingya {
namespace {

class Widgets : public LayoutTest {
 protected:
  // The reference points into the built component, so it holds only while that node exists.
  const Mesh& MeshOf(const std::string& xml) { return Build(xml)->GetComponent<Graphic>()->CurrentMesh(); }
};

TEST_F(Widgets, AButtonShrinksWhileHeldAndClicksOnRelease) {
  int sounds = 0;
  UIHooks::Instance().playClick = [&] { ++sounds; };
  const Node& button = *Build("<ButtonExt size='100,100' scale='2'/>");
  Input::Instance().Press({});
  Wait(0.15f);
  // Shrinking starts from the widget's own scale of 2, not from 1.
  EXPECT_FLOAT_EQ(button.Scale().x, 1.9f);
  Input::Instance().Release({});
  Wait(0.15f);
  EXPECT_EQ(button.Scale().x, 2);
  EXPECT_EQ(sounds, 1);
}

TEST_F(Widgets, ATabThatIsOnAlreadySoundsButSelectsNothing) {
  std::vector<int> heard;
  UIHooks::Instance().playClick = [&] { heard.push_back(-1); };
  Build("<ToggleGroup><Tab name='tab'/></ToggleGroup>");
  Get<ToggleExt>("tab").InitIndex(4, [&](int index) { heard.push_back(index); });
  player.Tap("tab");
  player.Tap("tab");
  // The first tap selects and sounds, the second only sounds; whether sound or selection comes
  // first is left open.
  EXPECT_THAT(heard, testing::UnorderedElementsAre(4, -1, -1));
}

TEST_F(Widgets, ANumberRollsToExactlyItsEnd) {
  Text& label = *Build("<Text/>")->GetComponent<Text>();
  // A float cannot hold 123456789, the nearest being 123456792, so the last value has to be
  // written exactly.
  NumberAnimExtension::AddNumChangeAnim(label, 0, 123456789, 0.5f, "战力", "!");
  Wait(0.6f);
  EXPECT_EQ(label.GetText(), "战力123456789!");
}

TEST_F(Widgets, MeshVariantsHaveTheirShapes) {
  // Two characters have 8 vertices, and the outline makes eleven copies in all. In the next check,
  // 25 triangles for a quarter mean 100 for a full circle.
  EXPECT_EQ(MeshOf("<Text text='青崖' with='CircleOutline'/>").vertices.size(), 11u * 8);
  EXPECT_EQ(MeshOf("<CircleImage size='100,100' showPercent='0.25'/>").indices.size(), 25u * 3);
  EXPECT_EQ(MeshOf("<UISkewImage sprite='ui_circle' offsetLeftTop='10,0'/>").vertices[1].position,
            (Vec2{-54, 64}));
  EXPECT_GT(MeshOf("<SpriteMeshImage sprite='ui_circle'/>").vertices[0].position.x, -64);

  const Mesh& plain = MeshOf("<Text text='一二三\\n四'/>");
  const Mesh& spaced = MeshOf("<Text text='一二三\\n四' with='TextSpacing' textSpacing='5'/>");
  std::vector<float> shifts;
  for (const std::size_t quad : {0, 1, 2, 3})
    shifts.push_back(spaced.vertices[quad * 4].position.x - plain.vertices[quad * 4].position.x);
  // Each character on a line moves 5 further than the one before. 四 begins a new line and stays
  // where it was, and the line break has no quad.
  EXPECT_THAT(shifts, testing::ElementsAre(0, 5, 10, 0));
}

TEST_F(Widgets, APreciseImageIsHitOnlyInsideItsPolygon) {
  Node& triangle = *Build("<PreciseImage size='100,100' polygon='-50,-50 50,-50 0,50'/>");
  int hits = 0;
  AddPointerEventLingger(triangle, PointerKind::Click, [&] { ++hits; });
  player.TapAt({0, 0});
  // Inside the square of 100 but outside the triangle, which is only 5 wide at that height.
  player.TapAt({-45, 45});
  EXPECT_EQ(hits, 1);
}

TEST_F(Widgets, APagedListSnapsToTheNearestPage) {
  Build(R"(<Node><ScrollView name="pages" with="UIScrollRect" count="3" axis="x" size="200,200">
      <Node name="content" anchor="left" size="600,200"/></ScrollView></Node>)");
  // A page is 200 wide, so it turns beyond a pull of 100. The content can move by 600 - 200 = 400,
  // which puts the second page at 200 / 400 = 0.5. The short pull comes first and snaps back, so
  // both start from the first page.
  for (const auto& [pull, page] : {std::pair{90.f, 0.f}, {110.f, 0.5f}}) {
    player.Drag({80, 0}, {80 - pull - 10, 0});
    Wait(3);
    EXPECT_NEAR(Get<ScrollView>("pages").NormalizedPosition().x, page, 0.01f);
  }
}

TEST_F(Widgets, ALongPressFiresOnceOrRepeats) {
  for (const auto& [type, calls] : {std::pair{"once", 1}, {"continuous", 3}}) {
    int count = 0;
    Build(fmt::format("<PressedManager size='100,100' pressedType='{}'/>", type))
        ->GetComponent<PressedManager>()
        ->AddPressedAction([&] { ++count; });
    Input::Instance().Press({});
    Wait(0.6f);
    Input::Instance().Release({});
    // Waiting after the release shows that the repeats stop with it.
    Wait(0.5f);
    EXPECT_EQ(count, calls) << type;
  }
}

TEST_F(Widgets, AJoystickKeepsItsKnobOnTheRimAndReportsTheRelease) {
  Build(R"(<ScrollPos size="600,600"><Node><ScrollCircle name="scrollCircle" axis="both" size="100,100">
      <Node name="content" size="40,40"/></ScrollCircle></Node></ScrollPos>)");
  std::vector<float> lengths;
  Get<ScrollCircle>("scrollCircle").ContentPostionCanage.Add([&](Vec2 knob) {
    lengths.push_back(knob.Length());
  });
  // The press lies outside the circle but within the area around it. The circle is 100 wide, so
  // its rim is 50 from the centre, and a drag of 200 must not take the knob further.
  player.Drag({-200, 0}, {0, 0});
  Wait(2);
  EXPECT_FLOAT_EQ(std::ranges::max(lengths), 50);
  EXPECT_EQ(lengths.back(), 0);
  EXPECT_EQ(Player::Find("content").Position(), Vec2{});
}

TEST_F(Widgets, SceneUtilitiesMeasureTheirSurroundings) {
  Build(
      R"(<ShowFPS stretch="both" with="DragThresholdAdjustment"><CameraAuto name="stage" screne_width="1500"/>
      <BezierCurve name="curve"><Node name="point"/><Node name="point" pos="0,100"/><Node name="point" pos="100,100"/></BezierCurve></ShowFPS>)");
  Wait(0.6f);
  EXPECT_TRUE(Player::Sees("FPS:6"));
  EXPECT_FLOAT_EQ(Player::Find("stage").Scale().x, 0.5f);
  // The middle of a quadratic curve is 0.25 * (0,0) + 0.5 * (0,100) + 0.25 * (100,100) = (25,75).
  EXPECT_EQ(Get<BezierCurve>("curve").PointAt(0.5f), (Vec2{25, 75}));
  EXPECT_EQ(Input::Instance().dragThreshold, 9);
}

}  // namespace
}  // namespace qingya
