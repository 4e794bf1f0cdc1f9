#include "data/records/SaveManager.h"

#include <utility>
#include <vector>

#include "data/records/UniqueList.h"
#include "engine/system/Application.h"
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
};

}  // namespace

void SaveManager::SaveData(WriteAction write) {
  Batch& batch = RunLocal<Batch>();
  AddUnique(batch.pending, write);
  if (batch.isOpen) return;
  After(kBatchSeconds, &Save);
  batch.isOpen = true;
}

void SaveManager::Save() {
  Batch& batch = RunLocal<Batch>();
  batch.isOpen = false;
  for (const WriteAction write : std::exchange(batch.pending, {})) {
    if (!write()) SaveData(write);
  }
}

}  // namespace qingya
