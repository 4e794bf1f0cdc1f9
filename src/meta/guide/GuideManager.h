#pragma once

#include <optional>
#include <string>

#include "data/records/GuideData.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"

namespace qingya {

/// The key of a guide's layout, and the `Type` of its rows in the tutorial sheet.
std::string ToString(GuideType type);

/// Starts each tutorial the first time that a screen broadcasts its event, and one at a time.
class GuideManager : public CSingleton<GuideManager> {
 public:
  /// Arms the guides that the player has yet to see.
  static void Init();

  static bool IsFinishGuide(GuideType type) { return GuideDataManager::IsFinished(type); }
  static bool IsFinishAllGuide();
  static bool IsDoing() { return Instance().running.has_value(); }

  /// Records the guide as seen and closes it. Does nothing unless it is the running one.
  static void FinishGuide(GuideType type);

 private:
  static void Rollback();
  static void JuDgeGuide();
  static void FinishIfPanelFails(GuideType type);
  static EventHandler Trigger() { return Bind(&Instance(), &GuideManager::TriggerGuide); }

  void TriggerGuide(EventMessage message);
  void StartGuide(GuideType type);

  std::optional<GuideType> running;
};

}  // namespace qingya
