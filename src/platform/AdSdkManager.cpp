/*
 * Passes one video request at a time to the video service and turns its events into the caller's
 * two callbacks. ShowVideoAD stores the request, OnReward marks it as earned, and OnClose clears
 * it and pays if the mark is set. LoadAD must run first, since it registers these handlers.
 */
#include "platform/AdSdkManager.h"

#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "platform/Services.h"

namespace qingya::AdSdkManager {
namespace {

struct Request {
  Action PlaySuccess;
  Callback<const std::string&> PlayFailure;
  bool isFinish = false;
};

Request& OnScreen() { return RunLocal<Request>(); }

VideoService& Video() { return *Services::Instance().video; }

const ServiceSettings& Settings() { return Services::Instance().settings; }

// Only sets the mark; the payment waits for the close.
void OnReward() { OnScreen().isFinish = true; }

void OnClose() {
  // Taken first, because the reward may ask for the next video.
  const Request closed = std::exchange(OnScreen(), {});
  if (closed.isFinish) closed.PlaySuccess();
}

void OnPlayFail(const std::string& code, const std::string& message) {
  Take(OnScreen().PlayFailure)(fmt::format("--erg.code:{}--msg:{}", code, message));
}

void OnNote(const std::string& note) { Log::Info("video: {}", note); }

}  // namespace

void InitSdk() { Video().SetUp(Settings().videoAppId, Settings().videoAppKey); }

void LoadAD() {
  Video().KeepLoaded(
      Settings().videoPlacement,
      {.onReward = &OnReward, .onClose = &OnClose, .onPlayFail = &OnPlayFail, .onNote = &OnNote});
}

bool IsAdPlay() { return Video().IsReady(Settings().videoPlacement); }

void ShowVideoAD(Action success, Callback<const std::string&> fail) {
  // A refused request fails at once and leaves the stored one untouched.
  if (!IsAdPlay()) return fail("广告加载中");
  // Stored before Show, because the handlers look here for the callbacks. The assignment also
  // resets `isFinish`, so an earlier reward can't pay for this video.
  OnScreen() = {.PlaySuccess = std::move(success), .PlayFailure = std::move(fail)};
  Video().Show(Settings().videoPlacement);
}

}  // namespace qingya::AdSdkManager
