#pragma once

#include <string>

#include "engine/system/Callback.h"
#include "platform/VideoType.h"

namespace qingya {

/// `Once` also records the value as sent.
enum class TrackEventType { Null, Once };

/// What the screens ask of the world outside the game: rewarded videos, analytics, the browser, quitting.
namespace SDKManager {

/// Sets up the store, the video service and analytics.
void Init();

/// `success` runs once the player has watched a video to its reward and closed it; grant the bonus there and
/// nowhere else. Failures are shown to the player here. The tags go to analytics when the video has paid.
void ShowVideo(VideoType type, const Action& success, const std::string& iaaType = {},
               const std::string& iaaType2 = {});

void TrackEvent(const std::string& key, const std::string& mesValue,
                TrackEventType type = TrackEventType::Null);
/// True while `value` has never been sent with `Once`.
bool IsTrackEvent(const std::string& value);
/// Sends `value` at most once per installation.
void TrackOnce(const std::string& key, const std::string& value);
/// Sends a value that was never recorded as sent, and leaves it unrecorded. Returns whether it was sent.
bool TrackUnrecorded(const std::string& key, const std::string& value);

std::string GameVersion();
/// The address in the settings, or else that of the page that ships with the game.
std::string PrivacyPolicyURL();
/// The same for a reader: the address, or the page's path as the file system writes it.
std::string PrivacyPolicyPlace();
/// False when the address could not be handed to a browser.
bool OpenURL(const std::string& url);
void Quit();

}  // namespace SDKManager
}  // namespace qingya
