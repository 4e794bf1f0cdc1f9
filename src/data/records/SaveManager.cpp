#include "data/records/SaveManager.h"

#include <fmt/format.h>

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

struct Batch {
  Batch() {
    Application::Instance().onBackground.Add(&SaveManager::Save);
    Application::Instance().onQuit.Add(&SaveManager::Save);
  }

  std::vector<SaveManager::WriteAction> pending;
  bool isOpen = false;
  /// Set while the texts are gathered: a record first loaded then joins this batch.
  bool isGathering = false;
  bool isFailing = false;
  int togetherDepth = 0;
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
  const std::vector<WriteAction> written = std::exchange(batch.pending, {});

  const std::error_code failure = RecordFile::Write(texts);
  if (!failure) {
    if (std::exchange(batch.isFailing, false)) Log::Warning("存档恢复写入");
    return;
  }
  for (const WriteAction write : written) Queue(write);
  if (!std::exchange(batch.isFailing, true)) TellFailure(failure);
}

}  // namespace qingya
