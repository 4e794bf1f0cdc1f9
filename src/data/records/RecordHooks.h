#pragma once

#include <string>

#include "data/records/RedPointType.h"
#include "engine/system/Callback.h"

namespace qingya {

/// The few calls that the records make upward, to things they must not include. Start-up connects them; until
/// then they do nothing.
struct RecordHooks {
  static RecordHooks& Instance();

  /// Plays the sound effect of that name.
  Callback<const std::string&> playSound;
  /// What the red dots of that type announce may have changed.
  Callback<RedPointType> updateRedPoint;
};

}  // namespace qingya
