#pragma once

#include <string>
#include <vector>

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
  /// Tells the player something about the saves (a record reset, saving failing), in the game's words. What
  /// comes before a listener is connected waits for it.
  void TellPlayer(const std::string& text);
  void SetTellPlayer(Callback<const std::string&> listener);

 private:
  Callback<const std::string&> tellPlayer;
  std::vector<std::string> untold;
};

}  // namespace qingya
