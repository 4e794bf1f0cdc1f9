/*
 * Exercises worker threads, first in a pool alone and then behind the sprite rasteriser while
 * screens appear and vanish. The pool tests use one worker and hold it in a job with latches, so
 * that it is known what runs and what waits. The sprite test lets frames and workers overlap
 * freely and checks that sprites get made and that the work then dies down.
 */
#include <chrono>
#include <latch>
#include <thread>

#include "engine/render/SpriteRasteriser.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "support/EngineTest.h"
#include "support/WorkerGate.h"

// These run under ThreadSanitizer too, in a program of the engine alone.

namespace qingya {

const char* const kCliffPicture = R"svg(<svg width="300" height="900" viewBox="0 0 600 1800">
  <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0" stop-color="#2f3559"/><stop offset="1" stop-color="#f4ecd8"/></linearGradient></defs>
  <rect width="600" height="1800" fill="url(#sky)"/>
  <path d="M0,1800 C120,900 300,1300 420,420 S560,200 600,90 V1800 Z" fill="#3f8f7a" opacity="0.8"/>
  <circle cx="300" cy="610.5" r="233.3" fill="none" stroke="#c9a04e" stroke-width="7"/>
  <g transform="translate(40 1500) rotate(-30)"><rect x="0" y="-30" width="520" height="60" fill="#7a4f9e"/></g>
  <path d="M60 1100a150 90 0 1 0 300 0t120 60" fill="none" stroke="#e0d0a0" stroke-width="9"/>
</svg>)svg";

namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, EndingDropsTheJobsNotBegunAndWaitsForThoseRunning) {
  auto pool = std::make_unique<WorkerPool>(1);
  std::latch running(1);
  std::latch release(1);
  std::atomic<bool> hasFinished = false;
  std::atomic<int> laterJobs = 0;
  // This job keeps the only worker busy until release is counted down, so the five posted after it
  // are still waiting when the pool ends.
  pool->Post([&] {
    running.count_down();
    release.wait();
    std::this_thread::sleep_for(20ms);
    hasFinished = true;
  });
  for (int i = 0; i < 5; ++i) pool->Post([&] { ++laterJobs; });
  running.wait();
  // reset blocks until the running job ends, and that job waits for release. Called on this
  // thread, it would keep the count_down below from being reached.
  std::thread ending([&] { pool.reset(); });
  release.count_down();
  ending.join();
  EXPECT_TRUE(hasFinished);
  EXPECT_EQ(laterJobs, 0);
}

TEST(WorkerPool, TheLargestWaitingJobGoesFirst) {
  WorkerPool pool(1);
  std::latch running(1);
  std::latch release(1);
  std::vector<int> order;
  std::latch done(3);
  pool.Post([&] {
    running.count_down();
    release.wait();
  });
  // Posting waits until the worker is held; otherwise it might take the 5 before the heavier jobs
  // are there.
  running.wait();
  for (const int weight : {5, 50, 20}) {
    pool.Post(
        [&, weight] {
          order.push_back(weight);
          done.count_down();
        },
        weight);
  }
  release.count_down();
  // The count reaches zero after the last push_back, so order can be read here without a lock.
  done.wait();
  EXPECT_THAT(order, testing::ElementsAre(50, 20, 5));
}

class SpriteThreads : public EngineTest {};

// Screens that come and go while the workers draw for them, with the window asking for sprites of its own
// at a density that changes as if it were being resized.
TEST_F(SpriteThreads, ScreensComingAndGoingWhileTheWorkersDrawForThem) {
  Assets::Instance().Provide(AssetKind::Sprite, "cliff", kCliffPicture);
  Assets::Instance().Provide(AssetKind::Layout, "cliffs", R"(<Column>
    <Image sprite='cliff' size='300,900'/><Image sprite='cliff' size='150,450'/></Column>)");
  SpriteRasteriser& sprites = SpriteRasteriser::Instance();
  std::vector<std::unique_ptr<Object>> screens;
  int shown = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float density = 0.9f + 0.1f * static_cast<float>(frame % 7);
    sprites.SetDensity(density);
    Node* cliffs = Layout::Instantiate("cliffs", Scene::Instance().Root());
    ASSERT_TRUE(cliffs);
    screens.push_back(std::make_unique<Object>());
    sprites.Prepare(*cliffs, Bind(screens.back().get(), [&] { ++shown; }));
    // On every third frame the oldest owner goes, and its callback with it, even if its sprites
    // are still being made. That removes 20 of the 60; in frame 0 it is the one just added.
    if (frame % 3 == 0) screens.erase(screens.begin());
    for (const Paint& paint : DrawList::SpritesOf(*cliffs, density)) sprites.Want(paint);
    for (const auto& [key, pixels] : sprites.TakeMade()) EXPECT_GT(pixels.width, 0);
    sprites.EndFrame();
    cliffs->Destroy();
    Step();
    std::this_thread::sleep_for(1ms);
  }
  // Those still open show once their sprites are made.
  for (int frame = 0; frame < 400 && shown == 0; ++frame) {
    std::this_thread::sleep_for(5ms);
    sprites.TakeMade();
    sprites.EndFrame();
    Step();
  }
  // With the owners gone, the remaining work gets up to 100 rounds of 5 ms to drain.
  screens.clear();
  for (int frame = 0; frame < 100 && !sprites.IsIdle(); ++frame) {
    std::this_thread::sleep_for(5ms);
    sprites.TakeMade();
    sprites.EndFrame();
    Step();
  }
  EXPECT_TRUE(sprites.IsIdle());
  EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace qingya
