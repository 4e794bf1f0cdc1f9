#pragma once

#include <string>

#include "engine/system/Callback.h"

/// The glue to the game store: its set-up, the login and the routing of the real-name results.
namespace qingya::StoreSdkManager {

void InitSDK();

/// Uses the login that the store remembers, or else shows the store's own. On success the account record
/// holds the player's profile. A later call replaces the callbacks of an earlier one.
void Login(Action success, Action fail);

/// Starts the real-name check. `failAction` runs when it stops without passing.
void StartupWithStore(const std::string& userID, Action success, Action failAction);

}  // namespace qingya::StoreSdkManager
