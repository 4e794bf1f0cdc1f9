#pragma once

#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"
#include "engine/system/Log.h"

namespace qingya {

/// The seven tutorials, each of which is shown once.
enum class GuideType {
  DieGuide,
  TalentGuide,
  BoxGuide,
  SystemStoreGuide,
  DramaRecordGuide,
  ShopGuide,
  TaskGuide
};

/// How far the running tutorial has come.
struct GuideState {
  int actionStepIndex = 0;
  int hintStepIndex = 0;
  bool isDoing = false;
  GuideType type = GuideType::DieGuide;

  SAVED_FIELDS(actionStepIndex, hintStepIndex, isDoing, type)
};

struct GuideData {
  std::vector<GuideType> FinishGuideList;
  qingya::GuideState GuideState;

  SAVED_RECORD(GuideData, FinishGuideList, GuideState)
};

class GuideDataManager : public DataManagerBase<GuideData> {
 public:
  static bool IsFinished(GuideType type) { return Contains(Data().FinishGuideList, type); }
  static void FinishGuide(GuideType type) {
    // No fault: an interrupted guide is finished at every launch until another has run.
    if (!AddToSet(&GuideData::FinishGuideList, type)) Log::Info("重复完成引导");
  }

  static void SaveGuideState(bool isDoing) { Update(Data().GuideState.isDoing, isDoing); }
  static void SaveGuideState(GuideType type) { Update(Data().GuideState.type, type); }
  static void SaveGuideStep(int actionIndex) { Update(Data().GuideState.actionStepIndex, actionIndex); }
  static void SaveGuideHintStep(int index) { Update(Data().GuideState.hintStepIndex, index); }
};

}  // namespace qingya
