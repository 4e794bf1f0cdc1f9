/*
 * Plays the store, video and analytics services from a test's script and records what the game
 * sent to them. Logins, profile requests, name checks and videos queue their answers through
 * `Later`, so the game hears them after its call has returned. `Install` has to come before the
 * game's start-up, which hands over the listeners that those answers need.
 */
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "platform/AdSdkManager.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

void Later(Action answer) { Assets::Instance().CompleteLater(std::move(answer)); }

// With {5, 0} in the script, three calls give 5, 0 and then `afterwards`.
int Next(std::deque<int>& script, int afterwards) {
  if (script.empty()) return afterwards;
  const int next = script.front();
  script.pop_front();
  return next;
}

}  // namespace

void FakeServices::Install() {
  // The fixture owns this object, and frees it before the run ends.
  const std::shared_ptr<FakeServices> self(this, [](FakeServices*) {});
  Services& services = Services::Instance();
  services.store = self;
  services.video = self;
  services.analytics = self;
  // Drops the listener of an earlier run, so `IsReady` stays false until `KeepLoaded` brings a new
  // one.
  videoListener = {};
  Mixer::Instance().onEffect.Add([this](const std::string& key, float) { sounds.push_back(key); });
}

void FakeServices::InstallStarted() {
  Install();
  SDKManager::Init();
  AdSdkManager::LoadAD();
  AudioManager::LoadSFXMusic();
}

void FakeServices::ResumeLogin(Action success, Failure fail) {
  Later(remembersLogin ? success : Action([fail] { fail({}); }));
}

void FakeServices::ShowLogin(Action success, Failure fail) {
  ++loginWindowsShown;
  const int error = Next(loginErrors, 0);
  Later(error == 0 ? success : Action([fail, error] { fail({error, "scripted"}); }));
}

void FakeServices::FetchProfile(Callback<const Profile&> success, Failure) {
  Later([this, success] { success(profile); });
}

void FakeServices::CheckRealName(const std::string& userID) {
  EXPECT_EQ(userID, profile.openId);
  Later([this] { onRealName(Next(realNameCodes, kRealNamePassed), ""); });
}

void FakeServices::Show(const std::string&) {
  ++videosShown;
  // The outcome is copied now, so a change of `video` affects the next showing, not this one.
  Later([this, outcome = video] {
    if (outcome == Video::Fails) return videoListener.onPlayFail("7", "scripted");
    if (outcome == Video::Pays) videoListener.onReward();
    videoListener.onClose();
  });
}

void FakeServices::Track(const std::string& event, const std::string& property, const std::string& value) {
  const std::string prefix = SDKManager::GameVersion() + "_";
  EXPECT_EQ(property, event);
  // A failed ASSERT leaves the method, so a value without the version is not recorded.
  ASSERT_TRUE(value.starts_with(prefix));
  tracked.push_back(event + ":" + value.substr(prefix.size()));
}

}  // namespace qingya
