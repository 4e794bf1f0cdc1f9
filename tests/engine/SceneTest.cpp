/*
 * Checks the scene's rules for lifetime and position by stepping whole frames. Destruction takes
 * effect at the end of a frame, so the tests look at a reference or a callback on either side of a
 * Step.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;

struct Recorder : Component {
  void OnCreate() override { steps->push_back("create"); }
  void OnEnable() override { steps->push_back("enable"); }
  void OnStart() override { steps->push_back("start"); }
  void OnUpdate() override { steps->push_back("update"); }
  void OnDisable() override { steps->push_back("disable"); }
  void OnDestroy() override { steps->push_back("destroy"); }
  // Belongs to the test and must be set before the node is first active, since every callback
  // writes through it.
  std::vector<std::string>* steps = nullptr;
};

TEST_F(SceneTest, AComponentLivesFromItsFirstActivityToTheEndOfTheFrameOfItsDestruction) {
  std::vector<std::string> steps;
  Node& node = Scene::Instance().Root().AddChild();
  node.SetActive(false);
  const Ref recorder = node.AddComponent<Recorder>();
  recorder->steps = &steps;
  Step();
  EXPECT_TRUE(steps.empty());

  node.SetActive(true);
  // Activated and destroyed before the same frame, the component still runs its whole life in the
  // next Step, and the reference holds until then.
  node.Destroy();
  EXPECT_TRUE(recorder);
  Step();
  EXPECT_THAT(steps, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
  EXPECT_THROW(*recorder, DeadReference);
}

TEST_F(SceneTest, ACallbackEndsWithItsOwnerAndADeadReferenceCostsOnlyItsOwnStep) {
  const Ref node = Scene::Instance().Root().AddChild();
  const Action bound = Bind(node.Get(), [] { ADD_FAILURE() << "called after its owner was gone"; });
  node->Destroy();
  Step();

  bool hasGoneOn = false;
  Assets::Instance().CompleteLater(bound);
  // The bound action is dropped without an error, while this one throws on the dead reference; the
  // error is logged and the action queued after it still runs.
  Assets::Instance().CompleteLater([node] { node->SetActive(true); });
  Assets::Instance().CompleteLater([&] { hasGoneOn = true; });
  Step();
  EXPECT_TRUE(TakeError("dead reference"));
  EXPECT_TRUE(hasGoneOn);
}

TEST_F(SceneTest, WorldPositionsFollowAnchorsMirroringAndRotation) {
  Node& parent = Scene::Instance().Root().AddChild();
  parent.SetSize({200, 100});
  parent.SetScale({-2, 1});
  parent.SetRotation(90);
  Node& child = parent.AddChild();
  child.SetAnchors({1, 0.5f}, {1, 0.5f});
  // The anchor is the middle of the right edge, 100 from the parent's centre; the scale of -2
  // makes that -200 along x, and the quarter turn carries it to y = -200.
  EXPECT_NEAR(child.WorldPosition().y, -200, 0.01f);

  child.SetWorldPosition({30, 40});
  EXPECT_NEAR((child.WorldPosition() - Vec2{30, 40}).Length(), 0, 0.01f);
}

}  // namespace
}  // namespace qingya
