/*
 * Checks a skeleton as a component of a layout: how its sprites reach the draw list, how its clips
 * follow time, and what wrong names lead to. The tests provide one-line layouts through the
 * fixture and work with the component that comes back.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/system/Time.h"
#include "engine/ui/Layout.h"
#include "framework/SkeletonAnimExtension.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

class SkeletonInLayout : public EngineTest {
 protected:
  SkeletonInLayout() {
    Assets& assets = Assets::Instance();
    assets.Provide(AssetKind::Sprite, "stick", R"(<svg width="10" height="40"><path d="M0,0H9V9Z"/></svg>)");
    assets.Provide(AssetKind::Skeleton, "puppet", R"(<skeleton>
      <bone name="arm" at="100,0" sprite="stick" pivot="0,30"/>
      <clip name="idle" length="1"/>
      <clip name="wave" length="1"><event name="peak" time="0.5"/></clip>
    </skeleton>)");
  }

  // The key becomes the file name in error reports, and a layout that fails to load gives null.
  static SkeletonGraphic* Show(const std::string& key, const std::string& attributes) {
    Assets::Instance().Provide(AssetKind::Layout, key, "<SkeletonGraphic " + attributes + "/>");
    const Node* node = Layout::Instantiate(key, Scene::Instance().Root());
    return node ? node->GetComponent<SkeletonGraphic>() : nullptr;
  }
};

TEST_F(SkeletonInLayout, ASpriteHangsFromItsBoneByItsPivotAndTakesTheTint) {
  Show("Stage", R"(skeleton="puppet" scale="-1,1" color="#ff0000")");
  DrawList list;
  list.Build(Scene::Instance().Root(), 1);

  std::vector<Vec2> corners;
  for (const Vertex& vertex : list.mesh.vertices) {
    // Mesh positions run down from the top left; this turns them into positions around the centre
    // with y up.
    corners.push_back((vertex.position - list.size / 2) * Vec2{1, -1});
    EXPECT_EQ(vertex.color, (Rgba{255, 0, 0, 255}));
  }
  // The bone is at x 100, and the 10 by 40 sprite has its pivot 30 below the top, so it spans x
  // 100 to 110 and y 30 to -10. The scale of -1 then mirrors x.
  EXPECT_THAT(corners, testing::UnorderedElementsAre(Vec2{-100, 30}, Vec2{-110, 30}, Vec2{-100, -10},
                                                     Vec2{-110, -10}));
}

TEST_F(SkeletonInLayout, ItRunsInScaledTimeUnlessFrozen) {
  SkeletonGraphic& anim = *Show("Stage", R"(skeleton="puppet" animation="wave" speed="0")");
  int peaks = 0;
  anim.onEvent.Add([&] { ++peaks; });
  Wait(1);
  EXPECT_EQ(peaks, 0);

  anim.SetSpeed(1);
  Time::SetScale(2);
  // 0.3 s at double scale is 0.6 s of the clip, past the event at 0.5 s; unscaled time would not
  // reach it.
  Wait(0.3f);
  EXPECT_EQ(peaks, 1);
}

TEST_F(SkeletonInLayout, ACompletionCallbackRunsOnceAndMayChainAnother) {
  SkeletonGraphic& anim = *Show("Stage", R"(skeleton="puppet")");
  std::vector<std::string> completed;
  const auto note = [&](const std::string& name) { completed.push_back(name); };
  const auto thenIdle = [&](const std::string& name) {
    note(name);
    SkeletonAnimExtension::PlayAnim(anim, note, "idle", true);
  };
  SkeletonAnimExtension::PlayAnim(anim, thenIdle, "wave", true);
  // Five seconds hold several lengths of either clip, yet each request hears of one completion.
  // The second request is made inside the first one's callback and must survive its return.
  Wait(5);
  EXPECT_THAT(completed, testing::ElementsAre("wave", "idle"));
}

TEST_F(SkeletonInLayout, AWrongNameIsReported) {
  EXPECT_FALSE(Show("NoSkeleton", R"(skeleton="nobody")"));
  EXPECT_TRUE(TakeError("NoSkeleton.xml:1"));
  EXPECT_FALSE(Show("NoClip", R"(skeleton="puppet" animation="dance")"));
  EXPECT_TRUE(TakeError("NoClip.xml:1"));

  SkeletonGraphic& anim = *Show("Stage", R"(skeleton="puppet" animation="idle")");
  // Unlike a wrong name in the layout, one given at run time leaves the component and its current
  // clip in place.
  anim.SetAnimation("dance", false);
  EXPECT_TRUE(TakeError("dance"));
  EXPECT_EQ(anim.ClipName(), "idle");
}

}  // namespace
}  // namespace qingya
