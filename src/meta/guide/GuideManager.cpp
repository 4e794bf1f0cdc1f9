/*
 * Decides when a guide starts and records when it has ended. Init listens for the event of each
 * unseen guide; the first broadcast stops that listening, marks the guide as running and opens the
 * popup that plays it. Every ending goes through FinishGuide, which clears `running` so that
 * another can start.
 */
#include "meta/guide/GuideManager.h"

#include <array>

#include "meta/guide/GuideUI.h"

namespace qingya {
namespace {

// The order must match the values of GuideType, which serve as index here and as offset in
// EventOf. The number of names also tells when all guides are finished.
constexpr std::array kGuideNames{"DieGuide",         "TalentGuide", "BoxGuide", "SystemStoreGuide",
                                 "DramaRecordGuide", "ShopGuide",   "TaskGuide"};

int EventOf(GuideType type) { return Const::Event_DieGuide + static_cast<int>(type); }

}  // namespace

std::string ToString(GuideType type) { return kGuideNames.at(static_cast<std::size_t>(type)); }

void GuideManager::Init() {
  if (IsFinishAllGuide()) return;
  // Must come before the arming, or the interrupted guide would be armed again.
  Rollback();
  JuDgeGuide();
}

bool GuideManager::IsFinishAllGuide() {
  return GuideDataManager::Data().FinishGuideList.size() == kGuideNames.size();
}

// The screen that an interrupted guide explained is gone, so the guide counts as seen.
void GuideManager::Rollback() {
  const GuideState& state = GuideDataManager::Data().GuideState;
  if (state.isDoing) GuideDataManager::FinishGuide(state.type);
}

void GuideManager::JuDgeGuide() {
  for (int value = 0; value < std::ssize(kGuideNames); ++value) {
    const auto type = static_cast<GuideType>(value);
    if (!IsFinishGuide(type)) EventSystem::Register(EventOf(type), Trigger());
  }
}

void GuideManager::TriggerGuide(EventMessage message) {
  // Returns before the cancel, so a guide that is turned away stays armed for a later broadcast.
  if (running) return;
  if (!message) return Log::Error("触发引导的类型不能为空");
  const auto type = static_cast<GuideType>(*message);
  EventSystem::Cancel(EventOf(type), Trigger());
  StartGuide(type);
}

void GuideManager::StartGuide(GuideType type) {
  running = type;
  GuideDataManager::SaveGuideState(true);
  GuideDataManager::SaveGuideState(type);
  UIManager::ShowAsynPopUp<GuideUI>([type](GuideUI& panel) { panel.Init(type); });
  FinishIfPanelFails(type);
}

// Without its popup a guide could never end, and would keep every other from starting.
void GuideManager::FinishIfPanelFails(GuideType type) {
  if (UIManager::GetBase<GuideUI>()) return;
  // No popup and nothing loading means that it failed. While something still loads, the question
  // is put again a frame later.
  if (!UIManager::IsLoading()) return FinishGuide(type);
  AfterFrames(1, [type] { FinishIfPanelFails(type); });
}

void GuideManager::FinishGuide(GuideType type) {
  if (Instance().running != type) return;
  GuideDataManager::FinishGuide(type);
  UIManager::HideUI<GuideUI>();
  Instance().running.reset();
  GuideDataManager::SaveGuideState(false);
}

}  // namespace qingya
