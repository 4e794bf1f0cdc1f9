#include "data/records/SaveManager.h"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "data/records/RecordHooks.h"
#include "data/records/UniqueList.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "framework/TimerSystem.h"

namespace qingya {
namespace {

/// The disk work of the batches of a game with a window, one batch after another on a thread of its own: a
/// batch's syncs take a few milliseconds on an idle disk and hundreds on a busy one, which no frame can
/// spare. What a batch logs and tells the player, and whether it failed, the game thread hears in a later
/// frame.
class Writer {
 public:
  struct Written {
    std::error_code failure;
    RecordFile::Said said;
    std::vector<SaveManager::WriteAction> written;
  };

  Writer() : thread([this] { Work(); }) {}
  /// What was handed over is written before it ends.
  ~Writer() {
    {
      const std::scoped_lock guard(mutex);
      isEnding = true;
    }
    wake.notify_one();
    thread.join();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Hand(std::vector<RecordFile::Text> texts, std::vector<SaveManager::WriteAction> written) {
    {
      const std::scoped_lock guard(mutex);
      waiting.push_back({std::move(texts), std::move(written)});
    }
    wake.notify_one();
  }

  /// The batches written since the last call, in the order they were handed over; with `isWaiting`, once
  /// every one of them is.
  std::vector<Written> Take(bool isWaiting) {
    std::unique_lock guard(mutex);
    if (isWaiting) done.wait(guard, [this] { return waiting.empty() && !isBusy; });
    return std::exchange(finished, {});
  }

  /// Whether a batch waits, is being written, or has been and is not taken yet.
  bool IsBusy() {
    const std::scoped_lock guard(mutex);
    return isBusy || !waiting.empty() || !finished.empty();
  }

 private:
  struct Handed {
    std::vector<RecordFile::Text> texts;
    std::vector<SaveManager::WriteAction> written;
  };

  void Work() {
    std::unique_lock guard(mutex);
    while (true) {
      wake.wait(guard, [this] { return isEnding || !waiting.empty(); });
      if (waiting.empty()) return;
      Handed batch = std::move(waiting.front());
      waiting.pop_front();
      isBusy = true;
      guard.unlock();
      Written result;
      try {
        result.failure = RecordFile::WriteOffThread(batch.texts, result.said);
      } catch (const std::exception& failure) {
        // Nothing of the batch is known to be on the disk: it is written again, as any failed one is.
        result.said.lines.push_back({Log::Level::Error, fmt::format("存档写入失败:{}", failure.what())});
        result.failure = std::make_error_code(std::errc::io_error);
      }
      result.written = std::move(batch.written);
      guard.lock();
      isBusy = false;
      finished.push_back(std::move(result));
      done.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  std::deque<Handed> waiting;
  std::vector<Written> finished;
  bool isBusy = false;
  bool isEnding = false;
  std::thread thread;
};

/// The game may end as soon as it has quit: what is being written reaches the disk first.
void SaveBeforeQuitting() {
  SaveManager::Save();
  SaveManager::Finish(true);
}

struct Batch {
  Batch() {
    Application::Instance().onBackground.Add(&SaveManager::Save);
    Application::Instance().onQuit.Add(&SaveBeforeQuitting);
  }

  std::vector<SaveManager::WriteAction> pending;
  bool isOpen = false;
  /// Set while the texts are gathered: a record first loaded then joins this batch.
  bool isGathering = false;
  bool isFailing = false;
  int togetherDepth = 0;
  /// Whether the run has a `Writer`, made for the first batch of a game with a window: without one, as in
  /// the tests, each batch is written at once, on the game thread. It is made once records have been read,
  /// and so ends before what it writes with.
  bool hasWriter = false;
  /// Whether a later frame will hear of the writer's batches.
  bool isFollowing = false;
};

void TellFailure(const std::error_code& cause) {
  // Trying again saves nothing there, and a new folder is made only by a new launch.
  if (RecordFile::IsFolderDeleted()) {
    return RecordHooks::Instance().TellPlayer(fmt::format(
        "存档保存失败：存档文件夹已不存在。\n本次游戏之后的进度都不会保存，\n重新打开游戏后才能再保存；\n"
        "想找回原来的存档，请先把文件夹放回原处。\n（原位置 {}）",
        RecordFile::Folder()));
  }
  RecordHooks::Instance().TellPlayer(
      fmt::format("存档保存失败：{}。\n游戏会继续，并一直尝试保存；\n请检查存档位置 {}",
                  RecordFile::DescribeCause(cause), RecordFile::Folder()));
}

/// When a batch fails, all of it stays pending, in a new batch, and the player is told once until saving
/// works again.
void Conclude(const std::error_code& failure, const std::vector<SaveManager::WriteAction>& written) {
  Batch& batch = RunLocal<Batch>();
  if (!failure) {
    if (std::exchange(batch.isFailing, false)) Log::Warning("存档恢复写入");
    return;
  }
  for (const SaveManager::WriteAction write : written) SaveManager::Queue(write);
  if (!std::exchange(batch.isFailing, true)) TellFailure(failure);
}

/// Hears, frame after frame, of the batches that the writer has finished, until none is left.
void FollowWriter() {
  Batch& batch = RunLocal<Batch>();
  batch.isFollowing = false;
  SaveManager::Finish(false);
  if (batch.hasWriter && RunLocal<Writer>().IsBusy() && !std::exchange(batch.isFollowing, true))
    AfterFrames(1, &FollowWriter);
}

}  // namespace

void SaveManager::Queue(WriteAction write) {
  Batch& batch = RunLocal<Batch>();
  AddUnique(batch.pending, write);
  if (batch.isOpen || batch.isGathering) return;
  After(kBatchSeconds, &Save);
  batch.isOpen = true;
}

void SaveManager::WriteNow(WriteAction write) {
  Queue(write);
  if (RunLocal<Batch>().togetherDepth == 0) Save();
}

SaveManager::Together::Together() { ++RunLocal<Batch>().togetherDepth; }

SaveManager::Together::~Together() {
  if (--RunLocal<Batch>().togetherDepth == 0) Save();
}

void SaveManager::Save() {
  Batch& batch = RunLocal<Batch>();
  if (batch.isGathering || batch.pending.empty()) return;
  batch.isOpen = false;
  batch.isGathering = true;
  std::vector<RecordFile::Text> texts;
  // A write may load a record, which may queue another: the index keeps up with the growing list.
  for (std::size_t i = 0; i < batch.pending.size(); ++i) texts.push_back(batch.pending[i]());
  batch.isGathering = false;
  std::vector<WriteAction> written = std::exchange(batch.pending, {});

  batch.hasWriter = batch.hasWriter || Application::Instance().hasWindow;
  if (!batch.hasWriter) return Conclude(RecordFile::Write(texts), written);
  RunLocal<Writer>().Hand(std::move(texts), std::move(written));
  if (!std::exchange(batch.isFollowing, true)) AfterFrames(1, &FollowWriter);
}

void SaveManager::Finish(bool isWaiting) {
  if (!RunLocal<Batch>().hasWriter) return;
  for (Writer::Written& result : RunLocal<Writer>().Take(isWaiting)) {
    RecordFile::PassOn(result.said);
    Conclude(result.failure, result.written);
  }
}

}  // namespace qingya
