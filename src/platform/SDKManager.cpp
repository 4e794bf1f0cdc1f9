/*
 * Joins the store, video and analytics services behind plain functions for the screens. A video
 * request is tracked when clicked, and tracked again with its tags only after it has paid. Events
 * that should go out once are looked up in TrackEventDataManager by their value. The privacy page
 * comes from the settings, with the bundled file as the fallback.
 */
#include "platform/SDKManager.h"

#include <cctype>

#include "data/records/AccountRecords.h"
#include "data/records/HistoryData.h"
#include "engine/assets/Assets.h"
#include "engine/system/Application.h"
#include "framework/TimerSystem.h"
#include "framework/UIManager.h"
#include "platform/AdSdkManager.h"
#include "platform/Services.h"
#include "platform/StoreSdkManager.h"

namespace qingya::SDKManager {
namespace {

constexpr int kAnalyticsPlatform = 1;
constexpr int kLastCountedVideo = 20;
constexpr float kFailureReasonDelay = 1;

void CountPaidVideo(VideoType type, std::initializer_list<std::string> tags) {
  HistoryDataManager::AddVideoCount();
  TrackEvent("video", ToString(type));
  for (const std::string& tag : tags) {
    if (!tag.empty()) TrackEvent("iaa", tag);
  }
  // Read after AddVideoCount, so this video is included. Number 20 still sends "video_times_20";
  // from 21 on nothing is sent.
  const int count = HistoryDataManager::Data().showVideoCount;
  if (count <= kLastCountedVideo) TrackEvent("time", fmt::format("video_times_{}", count));
}

void ShowVideoFailure(const std::string& reason) {
  UIManager::ShowMessage("广告播放失败，请稍等再试");
  // The general message comes first, and the specific reason follows a second later.
  After(kFailureReasonDelay, [reason] { UIManager::ShowMessage(reason); });
}

std::string FileURL(const std::string& path) {
  std::string url = "file://";
  for (const unsigned char byte : path) {
    const bool isPlain = byte < 0x80 && (std::isalnum(byte) || byte == '/' || byte == '.');
    url += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return url;
}

}  // namespace

void Init() {
  StoreSdkManager::InitSDK();
  AdSdkManager::InitSdk();
  Services& services = Services::Instance();
  services.analytics->SetUp(services.settings.analyticsAppKey, kAnalyticsPlatform);
}

void ShowVideo(VideoType type, const Action& success, const std::string& iaaType,
               const std::string& iaaType2) {
  // Counts the click even when no video can be played.
  TrackEvent("show", ToString(type) + "_click");
  // Captures by value: the video closes long after this call returns, when the caller's references
  // may be gone.
  const auto reward = [=] {
    // The bonus is granted before the video is counted.
    Log::Guard("广告回调错误:", success);
    CountPaidVideo(type, {iaaType, iaaType2});
  };
  AdSdkManager::ShowVideoAD(reward, &ShowVideoFailure);
}

void TrackEvent(const std::string& key, const std::string& mesValue, TrackEventType type) {
  // The value is recorded without the version, so an event sent under one version isn't sent again
  // as new under the next.
  if (type == TrackEventType::Once) TrackEventDataManager::AddEvent(mesValue);
  // The key serves as both event and property, and the version goes in front of the value: version
  // 1.2 and "video_click" give "1.2_video_click".
  Services::Instance().analytics->Track(key, key, GameVersion() + "_" + mesValue);
}

bool IsTrackEvent(const std::string& value) { return TrackEventDataManager::IsCanTrack(value); }

void TrackOnce(const std::string& key, const std::string& value) {
  if (IsTrackEvent(value)) TrackEvent(key, value, TrackEventType::Once);
}

bool TrackUnrecorded(const std::string& key, const std::string& value) {
  // Unlike TrackOnce this records nothing, so it can send the same value again until something
  // else records it.
  if (!IsTrackEvent(value)) return false;
  TrackEvent(key, value);
  return true;
}

std::string GameVersion() { return Application::Version(); }

std::string PrivacyPolicyURL() {
  const std::string& address = Services::Instance().settings.privacyPolicyAddress;
  return address.empty() ? FileURL(PrivacyPolicyPlace()) : address;
}

std::string PrivacyPolicyPlace() {
  const std::string& address = Services::Instance().settings.privacyPolicyAddress;
  return address.empty() ? Assets::Folder() + "/privacy.html" : address;
}

bool OpenURL(const std::string& url) { return Application::Instance().OpenURL(url); }

void Quit() { Application::Instance().Quit(); }

}  // namespace qingya::SDKManager
