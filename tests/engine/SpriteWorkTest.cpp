#include <chrono>

#include "engine/Window.h"
#include "engine/render/SpriteRasteriser.h"
#include "engine/text/GlyphAtlas.h"
#include "framework/Panels.h"
#include "support/LayoutTest.h"
#include "support/WorkerGate.h"

namespace qingya {
namespace {

using namespace std::chrono_literals;

struct PictureScreen : UIBase {};
QINGYA_COMPONENT(PictureScreen);

class SpriteWork : public LayoutTest {
 protected:
  SpriteWork() {
    Assets::Instance().Provide(AssetKind::Sprite, "cliff", kCliffPicture);
    Provide("PictureScreen", "<PictureScreen><Image sprite='cliff' size='300,900'/></PictureScreen>");
    Layout::Instantiate("UIRoot", Scene::Instance().Root());
  }

  SpriteRasteriser& Sprites() { return SpriteRasteriser::Instance(); }

  Node& Picture() { return *Build("<Column><Image sprite='cliff' size='300,900'/></Column>"); }

  /// Steps until the workers have delivered; real time passes between the frames.
  [[nodiscard]] bool WaitForWorkers(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 500 && !condition(); ++frame) {
      std::this_thread::sleep_for(2ms);
      Step();
    }
    return condition();
  }
};

TEST_F(SpriteWork, ASpriteWantedByTwoScreensIsMadeOnce) {
  Sprites().SetDensity(1);
  std::vector<int> order;
  {
    const WorkerGate gate;
    Sprites().Prepare(Picture(), [&] { order.push_back(1); });
    Sprites().Prepare(Picture(), [&] { order.push_back(2); });
  }
  ASSERT_TRUE(WaitForWorkers([&] { return order.size() == 2; }));
  EXPECT_THAT(order, testing::ElementsAre(1, 2));
  EXPECT_EQ(Sprites().Rasterisations(), 1);
}

TEST_F(SpriteWork, AScreenClosedBeforeItsSpritesAreMadeLeavesNothingBehind) {
  Sprites().SetDensity(1);
  auto screen = std::make_unique<Object>();
  bool isShown = false;
  WorkerGate gate;
  Sprites().Prepare(Picture(), Bind(screen.get(), [&] { isShown = true; }));
  EXPECT_FALSE(Sprites().IsIdle());
  screen.reset();
  Step();
  EXPECT_TRUE(Sprites().IsIdle());
  gate.Open();
  std::this_thread::sleep_for(50ms);
  Step(3);
  EXPECT_TRUE(Sprites().IsIdle());
  EXPECT_FALSE(isShown);
}

TEST_F(SpriteWork, APanelLoadedWhileTheWindowDrawsShowsOnceItsSpritesAreMade) {
  Sprites().SetDensity(1);
  {
    const WorkerGate gate;
    UIManager::ShowAsyn<PictureScreen>();
    Step(5);
    EXPECT_FALSE(UIManager::IsShown<PictureScreen>());
    EXPECT_TRUE(UIManager::IsLoading());
  }
  ASSERT_TRUE(WaitForWorkers([] { return UIManager::IsShown<PictureScreen>(); }));
  EXPECT_FALSE(UIManager::IsLoading());
  EXPECT_EQ(Sprites().Rasterisations(), 1);
}

// Between frames the game sleeps until the next is due, or until the screen it waits for can be shown.
TEST_F(SpriteWork, TheSleepBetweenFramesEndsOnceTheWaitingScreenHasItsSprites) {
  using Clock = std::chrono::steady_clock;
  Sprites().SetDensity(1);
  bool isShown = false;
  Sprites().Prepare(Picture(), [&] { isShown = true; });
  auto start = Clock::now();
  Sprites().SleepUntil(start + 10s);
  EXPECT_LT(Clock::now() - start, 5s);
  // Made, and shown in the next frame, which comes at once.
  start = Clock::now();
  Sprites().SleepUntil(start + 10s);
  EXPECT_LT(Clock::now() - start, 5s);
  Step();
  EXPECT_TRUE(isShown);

  // A sprite made only for drawing, with no screen waiting, lets the sleep run its time.
  Sprites().SetDensity(2);
  for (const Paint& paint : DrawList::SpritesOf(Picture(), 2)) Sprites().Want(paint);
  start = Clock::now();
  Sprites().SleepUntil(start + 300ms);
  EXPECT_GE(Clock::now() - start, 300ms);
}

class SpriteFrames : public SpriteWork {
 protected:
  SpriteFrames() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~SpriteFrames() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(SpriteFrames, AFrameThatMeetsAnUnmadeSpriteGoesOnWithoutIt) {
  Window window(RunningEngine(), "sprites");
  Picture();
  {
    const WorkerGate gate;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) window.RunFrame(kFrameSeconds);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(window.IsLastFrameWhole());
  }
  for (int frame = 0; frame < 500 && !window.IsLastFrameWhole(); ++frame) {
    std::this_thread::sleep_for(2ms);
    window.RunFrame(kFrameSeconds);
  }
  EXPECT_TRUE(window.IsLastFrameWhole());
}

// A window made smaller, then as large again, draws its text from the glyphs it has.
TEST_F(SpriteWork, TheGlyphAtlasOnlyGrows) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  atlas.SuitTo(1);
  const int generation = atlas.Generation();
  const GlyphAtlas::Glyph glyph = atlas.Get(U'青', 40, false);
  atlas.SuitTo(0.5f);
  atlas.SuitTo(1);
  EXPECT_EQ(atlas.Generation(), generation);
  EXPECT_EQ(atlas.Get(U'青', 40, false).uv, glyph.uv);
}

}  // namespace
}  // namespace qingya
