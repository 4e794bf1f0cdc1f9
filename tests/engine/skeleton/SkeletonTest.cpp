/*
 * Covers skeleton data and the track that plays its clips. Skeletons are loaded from XML text and
 * posed at a chosen time, and malformed text has to give null and a report. The track is tested
 * without assets: clips are built by hand, time is advanced in chosen amounts, and one list
 * records events and completions in the order they arrive.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/AnimationTrack.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

using testing::ElementsAre;

class Skeletons : public EngineTest {
 protected:
  // Providing a key again must replace its text, which the table of malformed files relies on.
  // Null means that the load failed.
  static std::shared_ptr<const Skeleton> Make(const std::string& key, const std::string& xml) {
    Assets::Instance().Provide(AssetKind::Skeleton, key, xml);
    return Assets::Get<Skeleton>(key);
  }
};

TEST_F(Skeletons, AChildFollowsItsAnimatedParentOverThePlansRestPose) {
  Make("plan", R"(<skeleton>
    <bone name="hand" parent="arm" tint="0.5"/>
    <bone name="arm" at="5,0" alpha="0"/>
    <clip name="wave" length="2"><animate bone="arm" turn="0:0 2:180:linear" alpha="0:1 1.5:0:step"/></clip>
  </skeleton>)");
  const auto figure = Make("figure", R"(<skeleton plan="plan"><bone name="hand" at="10,0"/></skeleton>)");

  // The figure overrides only the hand's position. At 1 s of 2 the arm has turned 90 degrees, so
  // the hand's 10,0 becomes 0,10 on top of the arm's 5,0. The step key holds alpha at 1 until 1.5
  // s; without a clip the arm's own alpha of 0 hides the hand too.
  const BonePose hand = figure->Pose(figure->FindClip("wave"), 1)[0];
  EXPECT_NEAR(hand.transform.origin.x, 5, 0.001);
  EXPECT_NEAR(hand.transform.origin.y, 10, 0.001);
  EXPECT_EQ(hand.color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(figure->Pose(nullptr, 0)[0].color.a, 0);
}

TEST_F(Skeletons, AMalformedFileIsReportedWithItsLine) {
  const std::string clip = R"(<clip name="c" length="1">)";
  const std::pair<std::string, std::string> cases[] = {
      {R"(<bone name="b" parent="nobody"/>)", "no bone \"nobody\""},
      {R"(<bone name="a" parent="a"/>)", "a bone cannot hang from itself"},
      {R"(<bone name="b" at="3"/>)", "\"3\" is not 2 numbers"},
      {R"(<bone name="b" turn="9x"/>)", "\"9x\" is not a number"},
      {R"(<bone name="b" sprite="unpainted"/>)", "no sprite"},
      {R"(<bone name="b" size="3"/>)", "unknown attribute"},
      {R"(<joint/>)", "unexpected <joint>"},
      {R"(<clip name="c" length="0"/>)", "a clip must be longer"},
      {clip + R"(<event name="late" time="2"/></clip>)", "2 s lies outside"},
      {clip + R"(<animate bone="a" turn="1:0 0:5"/></clip>)", "\"0:5\" is out of order"},
      {clip + R"(<animate bone="a" turn="0:0:wobble"/></clip>)", "unknown ease"},
      {clip, ""}};
  for (const auto& [line, problem] : cases) {
    EXPECT_FALSE(Make("bad", "<skeleton><bone name=\"a\"/>\n" + line + "</skeleton>"));
    EXPECT_TRUE(TakeError("bad.xml:2: " + problem)) << line;
  }
  EXPECT_FALSE(Make("bad", R"(<skeleton plan="bad"/>)"));
  EXPECT_TRUE(TakeError("builds on itself"));
}

TEST_F(Skeletons, EveryShippedOneLoadsAndEveryFighterCanFinishABattle) {
  for (const std::string& key : Assets::Instance().Keys(AssetKind::Skeleton)) {
    const auto skeleton = Assets::Get<Skeleton>(key);
    ASSERT_TRUE(skeleton) << key;
    if (!key.starts_with("mon_") && !key.starts_with("playerRole")) continue;
    for (const char* clip : {"idle", "attack", "hurt", "die"}) ASSERT_TRUE(skeleton->FindClip(clip)) << key;
    EXPECT_THAT(skeleton->FindClip("attack")->events,
                testing::Contains(testing::Field(&SkeletonClip::Event::name, "begin")))
        << key;
  }
}

class Track : public testing::Test {
 protected:
  Track() {
    track.onEvent.Add([this](const std::string& name) { heard.push_back(name); });
    track.onComplete.Add([this](const std::string& name) { heard.push_back(name); });
  }

  // The track hands out pointers to these clips, so they are declared before it and outlive it.
  const SkeletonClip idle{.name = "idle", .length = 2};
  const SkeletonClip attack{.name = "attack", .length = 1, .events = {{"begin", 0.5f}}};
  AnimationTrack track;
  std::vector<std::string> heard;
};

TEST_F(Track, ALongFrameSkipsNoEventLoopOrQueuedClip) {
  track.Set(attack, false);
  track.Queue(attack, false, 0);
  track.Queue(idle, true, 0);
  track.Advance(6.5f);
  // Two attacks take 2 s and two idle loops 4 s, which leaves 0.5 s in the third idle.
  EXPECT_THAT(heard, ElementsAre("begin", "attack", "begin", "attack", "idle", "idle"));
  EXPECT_EQ(track.ClipTime(), 0.5f);
}

TEST_F(Track, AClipCompletesOnceAndHoldsItsLastFrameUntilAnotherIsQueued) {
  track.Set(attack, false);
  track.Advance(3);
  track.Advance(3);
  EXPECT_THAT(heard, ElementsAre("begin", "attack"));
  EXPECT_EQ(track.ClipTime(), 1);

  track.Queue(idle, true, 0);
  track.Advance(0.25f);
  EXPECT_EQ(track.Clip(), &idle);
}

TEST_F(Track, ADelayCountsFromTheStartOfTheClipBefore) {
  track.Set(idle, true);
  track.Queue(attack, false, 3);
  // The attack starts at 3 s, in the middle of the second idle loop, which therefore never
  // completes. A delay of 0, as in the tests above, waits for the end of the clip instead.
  track.Advance(3.25f);
  EXPECT_THAT(heard, ElementsAre("idle"));
  EXPECT_EQ(track.Clip(), &attack);
  EXPECT_EQ(track.ClipTime(), 0.25f);
}

TEST_F(Track, AClipSetByAListenerReplacesTheRunningOneAndItsQueue) {
  // This runs inside Advance, 0.5 s into the attack: the attack must not complete, the queued one
  // must go, and the idle uses up the rest of the same call.
  track.onEvent.Add([this] { track.Set(idle, false); });
  track.Set(attack, false);
  track.Queue(attack, false, 0);
  track.Advance(9);
  EXPECT_THAT(heard, ElementsAre("begin", "idle"));
}

}  // namespace
}  // namespace qingya
