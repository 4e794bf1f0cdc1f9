#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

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
struct SealedScreen : UIBase {};
QINGYA_COMPONENT(SealedScreen);
struct BrokenScreen : UIBase {};
QINGYA_COMPONENT(BrokenScreen);

constexpr const char* kSealPicture =
    R"svg(<svg width="60" height="60"><circle cx="30" cy="30" r="26" fill="#b8322a"/></svg>)svg";
/// 100 units square to the game, which reads the height as a number; SDL_image takes it from the view box,
/// and has no picture 4 billion pixels tall to draw it in.
constexpr const char* kUnreadablePicture =
    R"svg(<svg width="100" height="100%" viewBox="0 0 1 4e9"><rect width="1" height="1"/></svg>)svg";

class SpriteWork : public LayoutTest {
 protected:
  SpriteWork() {
    Assets::Instance().Provide(AssetKind::Sprite, "cliff", kCliffPicture);
    Assets::Instance().Provide(AssetKind::Sprite, "seal", kSealPicture);
    Assets::Instance().Provide(AssetKind::Sprite, "unreadable", kUnreadablePicture);
    Provide("PictureScreen", "<PictureScreen><Image sprite='cliff' size='300,900'/></PictureScreen>");
    Provide("SealedScreen", R"(<SealedScreen>
      <Image sprite='cliff' size='300,900'/><Image sprite='seal' size='60,60'/></SealedScreen>)");
    Provide("BrokenScreen", R"(<BrokenScreen>
      <Image sprite='cliff' size='300,900'/><Image sprite='unreadable' size='100,100'/></BrokenScreen>)");
    Layout::Instantiate("UIRoot", Scene::Instance().Root());
  }

  SpriteRasteriser& Sprites() { return SpriteRasteriser::Instance(); }

  Node& Picture() { return *Build("<Column><Image sprite='cliff' size='300,900'/></Column>"); }
  Node& SealAndPicture() {
    return *Build(
        "<Column><Image sprite='cliff' size='300,900'/><Image sprite='seal' size='60,60'/></Column>");
  }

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

TEST_F(SpriteWork, APanelWhosePictureCannotBeDrawnShowsWithAClearPixelInItsPlace) {
  Sprites().SetDensity(1);
  UIManager::ShowAsyn<BrokenScreen>();
  ASSERT_TRUE(WaitForWorkers([] { return UIManager::IsShown<BrokenScreen>(); }));
  EXPECT_TRUE(TakeError("cannot draw the sprite unreadable"));
  std::vector<std::pair<int, int>> sizes;
  for (const auto& [key, pixels] : Sprites().TakeMade()) {
    sizes.emplace_back(pixels.width, pixels.height);
    if (pixels.width == 1) {
      EXPECT_EQ(pixels.pixels.at(0).a, 0);
    }
  }
  EXPECT_THAT(sizes, testing::UnorderedElementsAre(std::pair(300, 900), std::pair(1, 1)));
  // It is not tried again, nor told again, for the next screen that shows it.
  UIManager::Destroy<BrokenScreen>();
  UIManager::ShowAsyn<BrokenScreen>();
  ASSERT_TRUE(WaitForWorkers([] { return UIManager::IsShown<BrokenScreen>(); }));
  EXPECT_EQ(Sprites().Rasterisations(), 2);
}

// A player who quits while pictures are being drawn: the process's statics go while the workers still draw,
// and nothing that a worker uses may be among them. AddressSanitizer ends the process at a use after free.
using SpriteWorkDeathTest = SpriteWork;
TEST_F(SpriteWorkDeathTest, QuittingWhilePicturesAreDrawnFreesNothingUnderTheWorkers) {
  // A process of its own, in which the workers begin, and not a copy of this one without them.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Node& picture = Picture();
        for (int size = 0; size < 12; ++size) {
          for (const Paint& paint : DrawList::SpritesOf(picture, 1 + 0.25f * static_cast<float>(size)))
            Sprites().Want(paint);
        }
        // Once the first is made, the others are being drawn, or wait for a worker.
        while (Sprites().TakeMade().empty()) std::this_thread::sleep_for(1ms);
        std::filesystem::remove_all(dataFolder);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

class SpriteFrames : public SpriteWork {
 protected:
  SpriteFrames() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~SpriteFrames() override { unsetenv("SDL_VIDEODRIVER"); }

  /// Frames of a thousandth of a second, so that no screen is drawn for having been held half a second
  /// however slowly the workers go, with real time passing between them, until `condition` holds and a
  /// frame drawn after that is whole.
  [[nodiscard]] static bool DrawsWhole(Window& window, const std::function<bool()>& condition) {
    std::optional<int> shownBefore;
    for (int frame = 0; frame < 400; ++frame) {
      if (!shownBefore && condition()) shownBefore = window.FramesShown();
      if (shownBefore && window.FramesShown() > *shownBefore && window.IsLastFrameWhole()) return true;
      std::this_thread::sleep_for(2ms);
      window.RunFrame(kShortFrame);
    }
    return false;
  }

  /// Uploads the seal for a screen that goes again, so that the renderer holds it and nothing shows it.
  [[nodiscard]] bool UploadSeal(Window& window) {
    Node* seal = Build("<Column><Image sprite='seal' size='60,60'/></Column>");
    const bool isDrawn = DrawsWhole(window, [] { return true; });
    seal->Destroy();
    window.RunFrame(kShortFrame);
    return isDrawn;
  }

  /// As SDL tells the window when the graphics device has been set up afresh.
  static void LoseGraphicsDevice() {
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
  }

  static constexpr float kShortFrame = 0.001f;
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

// Building a screen and uploading its pictures are each a frame's work: the frame that builds it leaves the
// upload to the next, which does not draw it either.
TEST_F(SpriteFrames, NoFrameBuildsAScreenAndUploadsItsSprites) {
  Window window(RunningEngine(), "sprites");
  ASSERT_TRUE(UploadSeal(window));
  {
    const WorkerGate gate;
    UIManager::ShowAsyn<PictureScreen>();
    window.RunFrame(kShortFrame);
  }
  Sprites().SleepUntil(std::chrono::steady_clock::now() + 5s);
  const int shown = window.FramesShown();
  window.RunFrame(kShortFrame);
  ASSERT_TRUE(UIManager::GetBase<PictureScreen>());
  EXPECT_FALSE(Sprites().IsIdle());
  window.RunFrame(kShortFrame);
  EXPECT_TRUE(Sprites().IsIdle());
  EXPECT_EQ(window.FramesShown(), shown);
  window.RunFrame(kShortFrame);
  EXPECT_EQ(window.FramesShown(), shown + 1);
  EXPECT_TRUE(window.IsLastFrameWhole());
}

// The seal was uploaded before the screen asked for it, and lost before the screen could show.
TEST_F(SpriteFrames, SpritesLostWithTheGraphicsDeviceAreMadeAgainForAScreenThatWaitsForThem) {
  Window window(RunningEngine(), "sprites");
  ASSERT_TRUE(UploadSeal(window));
  {
    const WorkerGate gate;
    UIManager::ShowAsyn<SealedScreen>();
    for (int i = 0; i < 3; ++i) window.RunFrame(kShortFrame);
    LoseGraphicsDevice();
    window.RunFrame(kShortFrame);
    EXPECT_FALSE(UIManager::IsShown<SealedScreen>());
  }
  EXPECT_TRUE(DrawsWhole(window, [] { return UIManager::IsShown<SealedScreen>(); }));
  EXPECT_EQ(Sprites().Rasterisations(), 3);
}

TEST_F(SpriteFrames, SpritesLostWithTheGraphicsDeviceAreMadeAgainForAHeldScreen) {
  Window window(RunningEngine(), "sprites");
  ASSERT_TRUE(UploadSeal(window));
  const int shown = window.FramesShown();
  {
    const WorkerGate gate;
    Sprites().Hold(SealAndPicture());
    window.RunFrame(kShortFrame);
    LoseGraphicsDevice();
    window.RunFrame(kShortFrame);
    EXPECT_EQ(window.FramesShown(), shown);
  }
  EXPECT_TRUE(DrawsWhole(window, [] { return true; }));
  EXPECT_EQ(Sprites().Rasterisations(), 3);
  EXPECT_FALSE(HasLogged("is shown before all its sprites are made"));
}

// Frames come as the clock says, so the test waits for none of that half second.
TEST_F(SpriteFrames, AHeldScreenWhoseSpritesAreNeverMadeIsDrawnAfterHalfASecond) {
  Window window(RunningEngine(), "sprites");
  const WorkerGate gate;
  Sprites().Hold(Picture());
  for (int i = 0; i < 29; ++i) window.RunFrame(kFrameSeconds);
  EXPECT_EQ(window.FramesShown(), 0);
  window.RunFrame(kFrameSeconds);
  window.RunFrame(kFrameSeconds);
  EXPECT_EQ(window.FramesShown(), 1);
  EXPECT_FALSE(window.IsLastFrameWhole());
  EXPECT_TRUE(HasLogged("is shown before all its sprites are made"));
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

// Its rows are cleared only as its shelves reach them: every glyph, and the clear row under it that filtering
// reaches, lies in what it holds, up to and past a start afresh.
TEST_F(SpriteWork, TheGlyphAtlasHoldsEveryRowThatItsGlyphsReach) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  atlas.SuitTo(0.5f);
  const int generation = atlas.Generation();
  int afterTheStart = 0;
  for (char32_t character = U'一'; afterTheStart < 3; ++character) {
    const GlyphAtlas::Glyph glyph = atlas.Get(character, 200, false);
    if (atlas.Generation() != generation) ++afterTheStart;
    const Bitmap& pixels = atlas.Pixels();
    const int left = static_cast<int>(glyph.uv.min.x * pixels.width);
    const int right = static_cast<int>(glyph.uv.max.x * pixels.width);
    const int bottom = static_cast<int>(glyph.uv.min.y * pixels.width);
    ASSERT_GE(pixels.pixels.size(), static_cast<std::size_t>(bottom + 1) * pixels.width);
    for (int x = left; x < right; ++x) ASSERT_EQ(pixels.At(x, bottom), (Rgba{255, 255, 255, 0}));
    const auto [top, end] = atlas.TakeChangedRows();
    ASSERT_LE(static_cast<std::size_t>(end + 1) * pixels.width, pixels.pixels.size());
  }
}

}  // namespace
}  // namespace qingya
