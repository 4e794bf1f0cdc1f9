#pragma once

#include <string>

#include "engine/system/Callback.h"

/// The glue to the video service. A video pays only when its reward comes before its close.
namespace qingya::AdSdkManager {

void InitSdk();

/// Has the service keep a video loaded from now on. Until then every request fails.
void LoadAD();

bool IsAdPlay();

/// `success` runs when a video that earned its reward is closed, `fail` when none can be played. Closing
/// early runs neither.
void ShowVideoAD(Action success, Callback<const std::string&> fail);

}  // namespace qingya::AdSdkManager
