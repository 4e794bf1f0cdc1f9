/*
 * Builds small layouts from inline XML and checks what comes of them: the error reported, the
 * nodes and their sizes, or the pixels drawn. A fault in the markup makes Build return null, while
 * a missing picture only leaves an error to be taken. The last tests skip the nodes and give text
 * straight to the paragraph and rich text code.
 */
#include "engine/render/Screenshot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LayoutTest.h"

namespace qingya {
namespace {

using Layouts = LayoutTest;

TEST_F(Layouts, AFaultIsReportedWithItsFileAndLineAndBuildsNothing) {
  Assets::Instance().Provide(AssetKind::Sprite, "torn", "<svg width='9'\n<");
  // Each of these two includes the other, so building either would never end if the loop went
  // unnoticed.
  Provide("Ping", "<Pong/>");
  Provide("Pong", "<Ping/>");
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Text colour='red'/></Node>", ".xml:2: Text has no attribute \"colour\""},
      {"<Node>\n\n<Node pos='1,x'/></Node>", ".xml:3: pos cannot be \"1,x\""},
      {"<Node>\n<Nothing/></Node>", ".xml:2: there is no component or layout \"Nothing\""},
      {"<Slider/>", ".xml:1: Slider needs a node named \"fill\""},
      {"<Slider><Node name='fill'/></Slider>", "the node \"fill\" must be a Image"},
      {"<Node>\n<Text></Node>", ".xml:2: "},
      {"<Ping/>", "includes itself"},
  };
  for (const auto& [xml, error] : cases) {
    EXPECT_EQ(Build(xml), nullptr) << xml;
    EXPECT_TRUE(TakeError(error)) << xml;
  }
  Build("<Image sprite='torn'/>");
  EXPECT_TRUE(TakeError("torn.svg:2"));
}

TEST_F(Layouts, AMissingPictureIsReportedWithItsFileAndLineAndTheRestIsBuilt) {
  const Node* layout =
      Build("<Node>\n<Image name='picture' sprite='nowhere'/><Text name='label' text='在'/></Node>");
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(TakeError(".xml:2: there is no sprite \"nowhere\""));
  EXPECT_FALSE(Get<Image>("picture").GetSprite());
  EXPECT_EQ(Player::TextOf("label"), "在");
}

TEST_F(Layouts, AnIncludeTakesParametersOverridesAndChildren) {
  // The word after the bar is the fallback: "plain" passes no text and shows "empty". {i} counts
  // from 1, so the second of two cards is card2.
  Provide("Card", R"(<Node size="10,10"><Text name="label" text="$text|empty"/></Node>)");
  Build(
      R"(<Node><Card name="card{i}" text="no.{i}" size="50,20" repeat="2"/><Card name="plain"><Node name="extra"/></Card></Node>)");
  EXPECT_EQ(Player::TextOf("card2"), "no.2");
  EXPECT_EQ(Player::Find("card2").Size(), (Vec2{50, 20}));
  EXPECT_EQ(Player::TextOf("plain"), "empty");
  EXPECT_TRUE(Player::Has("plain/extra"));
}

TEST_F(Layouts, AColumnGrowsWithItsWrappedTextAndSkipsInactiveChildren) {
  const Node& column = *Build(R"(<Column size="220,0" padding="10" gap="5">
      <Text name="text" stretch="x" font="20" lineHeight="1"/><Node name="box" size="30,30"/></Column>)");
  // Padding leaves 220 - 2 * 10 = 200 for the text, which is ten letters of size 20. The eleventh
  // wraps, and two lines of 20 make the 40 expected below.
  Get<Text>("text").SetText("一二三四五六七八九十一");
  Step();
  EXPECT_EQ(column.Size().y, 10 + 40 + 5 + 30 + 10);
  EXPECT_EQ(Player::Find("box").WorldRect().min.y, column.WorldRect().min.y + 10);

  // An inactive child gives up its gap as well as its height: 10 + 40 + 10 = 60.
  Player::Find("box").SetActive(false);
  Step();
  EXPECT_EQ(column.Size().y, 60);
}

TEST_F(Layouts, DrawingHonoursOrderClippingGroupAlphaAndFill) {
  Build(R"(<Fill color="white" stretch="both">
      <Node size="100,100" clip="true" alpha="0.5"><Fill color="black" size="400,400"/></Node>
      <Image sprite="ui_round" color="#ff0000" size="200,100" pos="0,300" fill="0.25"/></Fill>)");
  const Bitmap picture = TakeScreenshot(0.2f);
  const auto at = [&](Vec2 point) {
    // The layout's origin is mid-screen with y upwards, the bitmap's is its top left corner with y
    // downwards, and five units make one pixel.
    return picture.At(static_cast<int>(75 + point.x / 5), static_cast<int>(133 - point.y / 5));
  };
  EXPECT_NEAR(at({0, 0}).r, 128, 2);
  // x = 100 lies inside the 400 wide black fill but outside its parent, which clips at 50.
  EXPECT_EQ(at({100, 0}), Rgba{});
  // A quarter of the 200 wide image runs from -100 to -50, so -75 is painted and -25 is not.
  EXPECT_EQ(at({-75, 300}), (Rgba{255, 0, 0}));
  EXPECT_EQ(at({-25, 300}), Rgba{});
}

// Ends are exclusive indexes into the parsed characters. Tags take no index, but a line break
// does, though it belongs to no line: "一\n\n<b>二</b>" gives 1, 2, 4.
std::vector<int> LineEnds(std::string_view text, float width) {
  std::vector<int> ends;
  for (const auto& line : Paragraph(RichText::Parse(text)).Wrap(width)) ends.push_back(line.end);
  return ends;
}

TEST_F(Layouts, LinesNeverStartWithClosingPunctuationOrBreakAtANoBreakSpace) {
  EXPECT_THAT(LineEnds("一二三，四", 3), testing::ElementsAre(2, 5));
  EXPECT_THAT(LineEnds("一二三\u00a0四", 3.5f), testing::ElementsAre(2, 5));
  EXPECT_THAT(LineEnds("一\n\n<b>二</b>", 3), testing::ElementsAre(1, 2, 4));
}

TEST_F(Layouts, AParagraphEndsOnTwoLettersWhenTheLineBeforeCanSpareOne) {
  // Punctuation does not count as a letter. "一二三四五上。" at width 5 would fall as 5 and 7, leaving 上
  // alone with its full stop, so 五 moves down and the first line ends at 4.
  const struct {
    std::string_view text;
    float width;
    std::vector<int> ends;
  } cases[] = {
      {"一二三四五上。", 5, {4, 7}},
      {"一二三四五七。”", 5, {4, 8}},
      {"一二三四五（六）", 5, {4, 8}},
      {"持续5回合。", 4, {3, 6}},
      {"一二三四五6", 5, {4, 6}},
      // The letter that goes down takes the punctuation that may not part from it.
      {"一二三四五，六。", 6, {4, 8}},
      {"一二三四「五」上。", 7, {4, 9}},
      {"<color=red>一二三四</color>五<b>上</b>。", 5, {4, 7}},
      {"一二三四五上。\n一二三四五上。\n上。", 5, {4, 7, 12, 15, 18}},
      // One line, or two letters at the end already.
      {"一二三上。", 5, {5}},
      {"一二三四五上下。", 5, {5, 8}},
      // Too narrow to spare a letter, or to take one more: the lines stay as they fall.
      {"一二三", 2, {2, 3}},
      {"一二", 1, {1, 2}},
      {"一。二。", 2, {2, 4}},
      {"一二三四。", 2, {2, 3, 5}},
      {"一二三四。」", 3, {3, 6}},
  };
  for (const auto& [text, width, ends] : cases)
    EXPECT_THAT(LineEnds(text, width), testing::ElementsAreArray(ends)) << text << " in " << width;
}

TEST_F(Layouts, OnlyKnownTagsAreMarkup) {
  EXPECT_EQ(RichText::StripTags("气运<30 <color=red>凶<b>!</b></color><color=nonsense>"),
            "气运<30 凶!<color=nonsense>");
  const auto characters = RichText::Parse("<color=red>一<color=green>二</color>三</color>四");
  // Closing the inner colour brings back the outer one, and closing that leaves none.
  EXPECT_EQ(characters[2].color, characters[0].color);
  EXPECT_FALSE(characters[3].color);
}

}  // namespace
}  // namespace qingya
