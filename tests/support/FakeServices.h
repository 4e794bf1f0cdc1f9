#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace qingya {

/// The outside world as a test scripts it, and a record of what the game sent there. Keep one as a member of
/// the fixture and call `Install` in every run. Left alone, every login passes and every video pays in the
/// next frame.
class FakeServices : public StoreService, public VideoService, public AnalyticsService {
 public:
  enum class Video { Pays, ClosedEarly, Fails, NotLoaded };

  /// Replaces the services of this run. The game's own start-up then sets them up.
  void Install();
  /// The same for a test that skips start-up: videos are ready at once, and effects sound from the next
  /// frame.
  void InstallStarted();

  // The script.
  Video video = Video::Pays;
  bool remembersLogin = true;
  /// The error codes of the next logins in the store's window; after them, logins succeed.
  std::deque<int> loginErrors;
  /// The results of the next real-name checks; after them, checks pass.
  std::deque<int> realNameCodes;
  Profile profile{.openId = "player-1", .name = "云中客"};

  // The record.
  /// "key:value", without the version: "guide:guide_0", "video:sign_up".
  std::vector<std::string> tracked;
  /// The keys of the effects that were played. For the music, ask `Mixer::Instance().Music()`.
  std::vector<std::string> sounds;
  int videosShown = 0;
  int loginWindowsShown = 0;

 private:
  void SetUp(const Config&, RealNameListener listener) override { onRealName = std::move(listener); }
  void ResumeLogin(Action success, Failure fail) override;
  void ShowLogin(Action success, Failure fail) override;
  void FetchProfile(Callback<const Profile&> success, Failure fail) override;
  void CheckRealName(const std::string& userID) override;

  void SetUp(const std::string&, const std::string&) override {}
  void KeepLoaded(const std::string&, Listener listener) override { videoListener = std::move(listener); }
  bool IsReady(const std::string&) const override {
    return videoListener.onClose && video != Video::NotLoaded;
  }
  void Show(const std::string& placement) override;

  void SetUp(const std::string&, int) override {}
  void Track(const std::string& event, const std::string& property, const std::string& value) override;

  RealNameListener onRealName;
  Listener videoListener;
};

}  // namespace qingya
