/*
 * Tests the opening, hiding and queueing of panels, the loading of icons and the pooling of nodes.
 * Requests are asynchronous: a test asks, lets a frame pass with Step and then looks, and what
 * happens between the request and that frame is often the point. The panel types carry next to no
 * behaviour; they are registered so that layouts can name them.
 */
#include "framework/Panels.h"

#include "framework/ObjectPool.h"
#include "support/LayoutTest.h"

namespace qingya {
namespace {

struct ScreenA : UIBase {};
struct ScreenB : UIBase {};
struct PopupA : UIBase {};
struct PopupB : UIBase {};
struct Hint : UIBase {};
// No layout is provided under this name, so that loading it fails.
struct Broken : UIBase {};
struct Clumsy : UIBase {
  void OnCreate() override { throw DeadReference(); }
};
QINGYA_COMPONENT(ScreenA);
QINGYA_COMPONENT(ScreenB);
QINGYA_COMPONENT(PopupA);
QINGYA_COMPONENT(PopupB);
QINGYA_COMPONENT(Hint);
QINGYA_COMPONENT(Broken);
QINGYA_COMPONENT(Clumsy);

class Panels : public LayoutTest {
 protected:
  Panels() {
    Provide("ScreenA", "<ScreenA/>");
    Provide("ScreenB", "<ScreenB/>");
    Provide("PopupA", "<PopupA type='PopUp'/>");
    Provide("PopupB", "<PopupB type='PopUp'/>");
    Provide("Hint", "<Hint type='PopUp' overlay='true'/>");
    Layout::Instantiate("UIRoot", Scene::Instance().Root());
  }
};

TEST_F(Panels, RequestsDuringTheFirstLoadShareOneInstanceAndTheNewScreenHidesTheOld) {
  Open<ScreenA>();
  std::vector<int> order;
  // Both requests come before the load ends, so the second has to join the first instead of
  // building another panel.
  UIManager::ShowAsyn<ScreenB>([&] { order.push_back(1); });
  UIManager::ShowAsyn<ScreenB>([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  Step();
  EXPECT_THAT(order, testing::ElementsAre(1, 2));
  EXPECT_EQ(Player::FindAll("ScreenB").size(), 1u);
  EXPECT_FALSE(Player::Has("ScreenA"));
}

TEST_F(Panels, APopupShownAgainWhileItFadesOutStays) {
  Open<PopupA>().Hide();
  // The popup is still fading at 0.1 s; showing it again must stop the fade and restore its alpha.
  Wait(0.1f);
  EXPECT_EQ(Open<PopupA>().GetNode().Alpha(), 1);
  EXPECT_TRUE(Player::Has("PopupA"));
}

TEST_F(Panels, TheQueueAndTheIdleActionWaitForListedPopupsHoweverTheyEndButNotForOverlays) {
  Open<Hint>();
  for (const auto end : {UIManager::HideUI<PopupA>, UIManager::Destroy<PopupA>}) {
    int idleRuns = 0;
    Open<PopupA>();
    UIManager::ShowAsynPopUp<PopupB>({}, Queue::Yes);
    // A later action replaces an earlier one: were both kept, idleRuns would reach 101. The action
    // must also be dropped after its run, since it refers to a variable of this turn of the loop.
    UIManager::AddNullPopAction([&] { idleRuns += 100; });
    UIManager::AddNullPopAction([&] { ++idleRuns; });
    Wait(0.3f);
    EXPECT_FALSE(Player::Has("PopupB"));
    EXPECT_EQ(idleRuns, 0);

    end();
    EXPECT_TRUE(Player::Has("PopupB"));
    UIManager::HideUI<PopupB>();
    EXPECT_EQ(idleRuns, 1);
  }
}

TEST_F(Panels, DestroyingAllSparesTheExceptionTheIndicatorAndWhatIsStillLoading) {
  UIManager::SetLoadTips(Open<Hint>());
  Open<ScreenA>();
  Open<PopupA>();
  const PopupB& kept = Open<PopupB>();
  UIManager::ShowAsyn<ScreenB>();
  // ScreenA and PopupA go. The hint stays as the loading indicator, and ScreenB, requested but not
  // yet loaded, still appears on the next frame.
  UIManager::DestroyNormalAndPop(&kept);
  Step();
  EXPECT_THAT(UIManager::Panels(), testing::ElementsAre(&Panel<Hint>(), &kept, &Panel<ScreenB>()));
}

TEST_F(Panels, AFailedLayoutEndsTheLoadingState) {
  UIManager::ShowAsyn<Broken>([] { ADD_FAILURE() << "shown"; });
  Step();
  EXPECT_TRUE(TakeError("Broken"));
  EXPECT_FALSE(UIManager::IsLoading());
}

TEST_F(Panels, APanelWhoseCreationFailsDoesNotLockTheInterface) {
  Provide("Clumsy", "<Clumsy/>");
  UIManager::ShowAsyn<Clumsy>();
  Step();
  EXPECT_TRUE(TakeError("dead reference"));
  EXPECT_FALSE(UIManager::IsLoading());
}

TEST_F(Panels, TheLastIconThatWasAskedForWins) {
  const Ref image = Build("<Image sprite='dj_31'/>")->GetComponent<Image>();
  LoaderBase loader;
  // The image is off while its icon loads. The request for dj_31 below must win even though dj_32
  // is still under way.
  loader.SetImageIcon(image, "dj_32");
  EXPECT_FALSE(image->IsEnabled());
  loader.SetImageIcon(image, "dj_31");
  Step();
  EXPECT_EQ(image->SpriteName(), "dj_31");
  EXPECT_TRUE(image->IsEnabled());

  loader.SetImageIcon(image, "dj_32");
  // A sprite set directly also overrides the load under way and turns the image on again.
  image->SetSprite(Assets::Get<Sprite>("ui_card"));
  Step();
  EXPECT_EQ(image->SpriteName(), "ui_card");
  EXPECT_TRUE(image->IsEnabled());
}

class Pools : public LayoutTest {
 protected:
  // The callback writes to a local variable, so Step has to deliver the instance before this
  // returns. The Ref turns null when its node is destroyed.
  Ref<Node> Spawn(const std::string& name = "spark") {
    Ref<Node> spawned;
    ObjectPool::SpawnAsyn(name, Scene::Instance().Root(), [&](Node& instance) { spawned = instance; });
    Step();
    return spawned;
  }
};

TEST_F(Pools, AnInstanceThatReturnsItselfIsHandedOutAgain) {
  Provide("spark", "<DestroyMe time='0.5'/>");
  const Ref first = Spawn();
  // The first is still in use, so a second has to be made.
  EXPECT_NE(Spawn(), first);
  Wait(0.6f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(Spawn(), first);
}

TEST_F(Pools, AnEffectThatPlaysOnceReturnsAtItsEndAndALoopStays) {
  Provide("spark", "<Effect skeleton='jizhong'/>");
  Provide("shield", "<Effect skeleton='jizhong' playType='Loop'/>");
  const Ref once = Spawn();
  const Ref loop = Spawn("shield");
  Wait(5);
  EXPECT_FALSE(once->IsActive());
  EXPECT_EQ(Spawn(), once);
  EXPECT_TRUE(loop->IsActive());
}

TEST_F(Pools, ForgottenPoolsFreeTheIdleAtOnceAndTheBusyWhenTheyReturn) {
  Provide("spark", "<Node/>");
  const Ref idle = Spawn();
  const Ref busy = Spawn();
  ObjectPool::Unspawn(idle);
  // The idle node is destroyed by the next frame; the busy one lives on until it is returned and
  // is then destroyed instead of being kept for reuse.
  ObjectPool::CleanAllObjPool();
  Step();
  EXPECT_FALSE(idle);
  ObjectPool::Unspawn(busy);
  Step();
  EXPECT_FALSE(busy);
}

}  // namespace
}  // namespace qingya
