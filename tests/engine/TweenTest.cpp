/*
 * Runs tweens on a live node, waits, and checks the values and callbacks they leave behind. The
 * expected figures depend on the default ease as well as on delays and durations, so changing that
 * ease changes them.
 */
#include "engine/system/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "support/LayoutTest.h"

namespace qingya {
namespace {

class TweenTest : public LayoutTest {
 protected:
  Node& node = *Build("<Text/>");
};

TEST_F(TweenTest, ATweenStartsFromTheValueAfterItsDelayAndEndsExactly) {
  int completions = 0;
  // The start is read once the delay is over, so the 20 set next counts. After 1 s the tween is
  // halfway through its own second, and the default ease has covered three quarters of the way: 20
  // + 0.75 * 80 = 80.
  Tweens::MoveX(node, 100, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  node.SetX(20);
  Wait(1);
  EXPECT_NEAR(node.Position().x, 80, 2);
  Wait(1);
  EXPECT_EQ(node.Position().x, 100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsPartsAndCallbacks) {
  std::vector<float> seen;
  const Action look = [&] { seen.push_back(node.Position().x); };
  Tween::Sequence(node)
      .AppendCallback(look)
      .Append(Tweens::MoveX(node, 10, 0.1f))
      .AppendCallback(look)
      .Append(Tweens::MoveX(node, 30, 0.1f))
      .SetLoops(2)
      .OnComplete(look);
  Wait(1);
  // The second loop begins at 0 again, and the final 30 comes from OnComplete, as no part looks
  // after the last move.
  EXPECT_THAT(seen, testing::ElementsAre(0, 10, 0, 10, 30));
}

TEST_F(TweenTest, AYoyoComesBackAndOnlyAnUnscaledTweenRunsWhileTimeStands) {
  Time::SetScale(0);
  Tweens::MoveY(node, 50, 0.2f);
  Tweens::MoveX(node, 50, 0.2f).SetLoops(2, LoopType::Yoyo).SetUnscaled();
  Wait(0.2f);
  EXPECT_NEAR(node.Position().x, 50, 1);
  Wait(0.3f);
  EXPECT_EQ(node.Position(), Vec2{});
}

TEST_F(TweenTest, AKilledPausedOrOrphanedTweenNeverCompletes) {
  const Action never = [] { ADD_FAILURE() << "completed"; };
  Tweens::Fade(node, 0, 0.1f).OnComplete(never).Kill();
  Tweens::Fade(node, 0, 0.1f).OnComplete(never).Pause();
  Node& doomed = node.AddChild();
  const Tween orphan = Tweens::Fade(doomed, 0, 0.1f).OnComplete(never);
  doomed.Destroy();
  Wait(0.5f);
  EXPECT_EQ(node.Alpha(), 1);
  EXPECT_FALSE(orphan.IsActive());
}

TEST_F(TweenTest, OnlyATweenThatWillEndCountsAsMovingTowardsARest) {
  Tweens::MoveY(node, 50, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
  EXPECT_FALSE(Tween::IsAnyEnding());
  const Tween paused = Tweens::MoveX(node, 100, 1);
  paused.Pause();
  EXPECT_FALSE(Tween::IsAnyEnding());
  // 0.2 s of movement and a 0.5 s interval make 0.7 s: 0.6 s is still inside, 0.8 s is past the
  // end.
  Tween::Sequence(node).Append(Tweens::MoveX(node, 10, 0.2f)).AppendInterval(0.5f);
  EXPECT_TRUE(Tween::IsAnyEnding());
  Wait(0.6f);
  EXPECT_TRUE(Tween::IsAnyEnding()) << "the sequence's pause is part of it";
  Wait(0.2f);
  EXPECT_FALSE(Tween::IsAnyEnding());
}

TEST_F(TweenTest, TheTypewriterCountsCharactersAndNotTags) {
  Text& label = *node.GetComponent<Text>();
  Tweens::Type(label, "一<color=red>二三</color>四", 1);
  Wait(0.55f);
  // At 0.55 s, 2.2 of the four characters are due, giving two quads. With tags counted it would be
  // 12 of 23, and only the first character would show.
  EXPECT_EQ(label.CurrentMesh().vertices.size(), 2u * 4);
  Wait(0.5f);
  EXPECT_TRUE(label.IsFullyVisible());
}

}  // namespace
}  // namespace qingya
