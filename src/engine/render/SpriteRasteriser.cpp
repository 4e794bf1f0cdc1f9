#include "engine/render/SpriteRasteriser.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

#include "engine/scene/Node.h"
#include "engine/system/RunLocal.h"
#include "engine/system/Time.h"
#include "engine/system/WorkerPool.h"

namespace qingya {
namespace {

/// A screen whose sprites take longer than this is shown with what there is.
constexpr double kLongestHold = 0.5;

}  // namespace

/// What the workers have finished and the game thread has not yet seen.
struct SpriteRasteriser::Finished {
  std::mutex mutex;
  std::vector<std::shared_ptr<Work>> works;
  /// What the game thread sleeps for between frames: the last sprites of the first screen that waits.
  std::set<SpriteKey> awaited;
  bool isAwaitedMade = false;
  std::condition_variable wakeUp;
};

/// One picture being made: shared with the worker that draws it, which touches nothing else.
struct SpriteRasteriser::Work : std::enable_shared_from_this<Work> {
  SpriteKey key;
  std::string name;
  std::shared_ptr<const SvgPicture> picture;
  std::atomic<bool> isCancelled = false;
  /// Not owned: what is posted holds its work, and a work posted after the rasteriser has gone is dropped.
  std::weak_ptr<Finished> finished;
  /// The game thread reads them once the worker has posted the work.
  Bitmap pixels;
  bool hasFailed = false;

  void Draw() {
    if (isCancelled) return;
    if (auto drawn = picture->Draw(key.pixelsPerUnit)) {
      pixels = std::move(*drawn);
    } else {
      hasFailed = true;
    }
    const std::shared_ptr<Finished> box = finished.lock();
    if (!box) return;
    const std::scoped_lock lock(box->mutex);
    box->works.push_back(shared_from_this());
    if (box->awaited.erase(key) > 0 && box->awaited.empty()) {
      box->isAwaitedMade = true;
      box->wakeUp.notify_one();
    }
  }
};

SpriteRasteriser& SpriteRasteriser::Instance() { return RunLocal<SpriteRasteriser>(); }

SpriteRasteriser::SpriteRasteriser() : finished(std::make_shared<Finished>()) {}

SpriteRasteriser::~SpriteRasteriser() {
  for (const auto& [key, entry] : entries) {
    if (entry.work) entry.work->isCancelled = true;
  }
}

SpriteRasteriser::Entry& SpriteRasteriser::Begin(const PreparedSprite& sprite) {
  const SpriteKey key = sprite.key;
  const auto [found, isNew] = entries.try_emplace(key);
  if (!isNew) return found->second;
  auto work = std::make_shared<Work>();
  work->key = key;
  work->name = sprite.name;
  work->picture = sprite.picture;
  work->finished = finished;
  const auto [width, height] = work->picture->PixelSize(key.pixelsPerUnit);
  // The largest pictures first: they are what a screen waits for longest.
  const std::int64_t weight = static_cast<std::int64_t>(width) * height;
  WorkerPool::Shared().Post([work] { work->Draw(); }, weight);
  ++begun;
  found->second.work = std::move(work);
  return found->second;
}

void SpriteRasteriser::Want(const Paint& paint) {
  if (!paint.sprite || !paint.sprite->Picture()) return;
  Begin(PreparedSprite::Of(paint)).lastWantedFrame = frame;
}

void SpriteRasteriser::CollectFinished() {
  std::vector<std::shared_ptr<Work>> works;
  {
    const std::scoped_lock lock(finished->mutex);
    works.swap(finished->works);
  }
  for (const std::shared_ptr<Work>& work : works) {
    const auto found = entries.find(work->key);
    if (found == entries.end() || found->second.work != work) continue;
    Entry& entry = found->second;
    if (work->hasFailed) Log::Error("cannot draw the sprite {}", work->name);
    entry.pixels = work->hasFailed ? Sprite::ClearPixel() : std::move(work->pixels);
    entry.stage = Stage::Made;
    entry.work.reset();
  }
}

std::vector<std::pair<SpriteKey, Bitmap>> SpriteRasteriser::TakeMade() {
  CollectFinished();
  std::vector<std::pair<SpriteKey, Bitmap>> made;
  for (auto& [key, entry] : entries) {
    if (entry.stage != Stage::Made) continue;
    made.emplace_back(key, std::move(entry.pixels));
    entry.pixels = {};
    entry.stage = Stage::Held;
  }
  return made;
}

void SpriteRasteriser::Forget(SpriteKey key) {
  const auto found = entries.find(key);
  if (found != entries.end() && found->second.stage == Stage::Held) entries.erase(found);
}

bool SpriteRasteriser::IsPinned(SpriteKey key) const {
  const auto found = entries.find(key);
  return found != entries.end() && found->second.preparations > 0;
}

void SpriteRasteriser::EndFrame() {
  for (auto entry = entries.begin(); entry != entries.end();) {
    const Entry& each = entry->second;
    const bool isStale =
        each.stage == Stage::Making && each.preparations == 0 && each.lastWantedFrame < frame;
    if (isStale) each.work->isCancelled = true;
    entry = isStale ? entries.erase(entry) : std::next(entry);
  }
  ++frame;
}

void SpriteRasteriser::SleepUntil(std::chrono::steady_clock::time_point wake) {
  CollectFinished();
  std::set<SpriteKey> awaited;
  if (!preparations.empty()) {
    for (const PreparedSprite& sprite : preparations.front().sprites) {
      if (!IsReady(sprite.key)) awaited.insert(sprite.key);
    }
  }
  std::unique_lock lock(finished->mutex);
  for (const std::shared_ptr<Work>& work : finished->works) awaited.erase(work->key);
  if (preparations.empty() || !awaited.empty()) {
    finished->awaited = std::move(awaited);
    finished->isAwaitedMade = false;
    finished->wakeUp.wait_until(lock, wake, [this] { return finished->isAwaitedMade; });
    finished->awaited.clear();
  }
  // A screen whose sprites are all made is built in the next frame, which need not wait.
}

bool SpriteRasteriser::HasBuiltThisFrame() const { return builtInFrame == Time::FrameCount(); }

bool SpriteRasteriser::IsReady(SpriteKey key) const {
  const auto found = entries.find(key);
  return found != entries.end() && found->second.stage != Stage::Making;
}

bool SpriteRasteriser::IsUploaded(SpriteKey key) const {
  const auto found = entries.find(key);
  return found != entries.end() && found->second.stage == Stage::Held;
}

SpriteRasteriser::Preparation SpriteRasteriser::PreparationOf(Node& node, Action done) {
  Preparation preparation{{}, std::move(done), Time::FrameCount()};
  if (IsDrawing()) {
    for (const Paint& paint : DrawList::SpritesOf(node, density)) {
      if (!paint.sprite->Picture()) continue;
      preparation.sprites.push_back(PreparedSprite::Of(paint));
      ++Begin(preparation.sprites.back()).preparations;
    }
  }
  return preparation;
}

void SpriteRasteriser::Prepare(Node& node, Action done) {
  preparations.push_back(PreparationOf(node, std::move(done)));
}

void SpriteRasteriser::Reserve(Node& node, const Object& owner) {
  if (IsDrawing()) reserves.push_back(PreparationOf(node, Bind(&owner, [] {})));
}

void SpriteRasteriser::Release(const Preparation& preparation, bool isDropped) {
  for (const PreparedSprite& sprite : preparation.sprites) {
    const auto found = entries.find(sprite.key);
    if (found == entries.end()) continue;
    Entry& entry = found->second;
    --entry.preparations;
    // What was made for a screen that will not show is kept only if the renderer has it or wants it now.
    if (!isDropped || entry.preparations > 0 || entry.stage == Stage::Held || entry.lastWantedFrame >= frame)
      continue;
    if (entry.work) entry.work->isCancelled = true;
    entries.erase(found);
  }
}

void SpriteRasteriser::DropOrphans(std::deque<Preparation>& list) {
  for (auto preparation = list.begin(); preparation != list.end();) {
    if (preparation->done) {
      ++preparation;
      continue;
    }
    Release(*preparation, true);
    preparation = list.erase(preparation);
  }
}

void SpriteRasteriser::Deliver() {
  CollectFinished();
  DropOrphans(preparations);
  DropOrphans(reserves);
  // The renderer lets every texture go when the graphics device is lost.
  for (const auto* list : {&preparations, &reserves}) {
    for (const Preparation& preparation : *list) {
      for (const PreparedSprite& sprite : preparation.sprites) {
        if (!entries.contains(sprite.key)) ++Begin(sprite).preparations;
      }
    }
  }
  while (!preparations.empty()) {
    Preparation& first = preparations.front();
    const auto isReady = [this](const PreparedSprite& sprite) { return IsReady(sprite.key); };
    if (first.askedInFrame == Time::FrameCount() || !std::ranges::all_of(first.sprites, isReady)) return;
    Preparation ready = std::move(first);
    preparations.pop_front();
    Release(ready, false);
    builtInFrame = Time::FrameCount();
    ready.done();
  }
}

void SpriteRasteriser::Hold(Node& node) {
  if (IsDrawing()) holds.push_back({node, Time::RealNow()});
}

bool SpriteRasteriser::IsHolding() {
  CollectFinished();
  std::erase_if(holds, [this](const HeldScreen& hold) {
    if (!hold.node || !hold.node->IsActiveInHierarchy()) return true;
    if (Time::RealNow() - hold.since > kLongestHold) {
      Log::Info("{} is shown before all its sprites are made", hold.node->name);
      return true;
    }
    bool isReady = true;
    for (const Paint& paint : DrawList::SpritesOf(*hold.node, density)) {
      if (!paint.sprite->Picture()) continue;
      Want(paint);
      // Uploaded, so that the frame that shows the screen uploads none of its sprites.
      isReady = isReady && IsUploaded(SpriteKey::Of(paint));
    }
    return isReady;
  });
  return !holds.empty();
}

bool SpriteRasteriser::IsIdle() const {
  return std::ranges::none_of(entries, [](const auto& entry) { return entry.second.stage != Stage::Held; });
}

}  // namespace qingya
