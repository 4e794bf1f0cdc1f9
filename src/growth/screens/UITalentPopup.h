#pragma once

#include "framework/Panels.h"
#include "growth/Talents.h"

namespace qingya {

/// The offer of two talents before a life starts.
class UITalentPopup : public UIBase {
 public:
  static const m_fate_Info* GetUnlockInfo(TalentType type) { return Talents::NextToBuy(type); }
};

}  // namespace qingya
