#pragma once

#include <memory>
#include <string>

#include "engine/system/Callback.h"
#include "platform/ServiceSettings.h"

namespace qingya {

/// A game store: the player's login and the real-name check. Every answer comes in a later frame, and the
/// access token never leaves the service.
class StoreService {
 public:
  static constexpr int kLoginCancelled = 80002;
  static constexpr int kRealNamePassed = 500;
  static constexpr int kRealNameStopped = 9002;

  struct Config {
    std::string clientID;
    std::string clientToken;
    bool countsPlayTime = false;
    bool offersAccountSwitch = false;
  };
  struct Profile {
    std::string openId;
    std::string name;
    std::string avatarAddress;
  };
  struct Error {
    int code = 0;
    std::string message;
  };
  using Failure = Callback<const Error&>;
  using RealNameListener = Callback<int, const std::string&>;

  virtual ~StoreService() = default;
  virtual void SetUp(const Config& config, RealNameListener onRealName) = 0;
  /// Fails when the store remembers no login on this device.
  virtual void ResumeLogin(Action success, Failure fail) = 0;
  virtual void ShowLogin(Action success, Failure fail) = 0;
  virtual void FetchProfile(Callback<const Profile&> success, Failure fail) = 0;
  /// The result code goes to the listener given to `SetUp`.
  virtual void CheckRealName(const std::string& userID) = 0;
};

/// A source of rewarded videos. Its events come on the main thread, an earned reward before the close.
class VideoService {
 public:
  struct Listener {
    Action onReward;
    Action onClose;
    Callback<const std::string& /*code*/, const std::string& /*message*/> onPlayFail;
    /// Loading, starting, ending and clicks: worth a line in the log and no more.
    Callback<const std::string&> onNote;
  };

  virtual ~VideoService() = default;
  virtual void SetUp(const std::string& appId, const std::string& appKey) = 0;
  /// From now on the service keeps a video of this placement loaded.
  virtual void KeepLoaded(const std::string& placement, Listener listener) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};

/// Takes events of one named text each. Nothing comes back, not even a failure.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void SetUp(const std::string& appKey, int platform) = 0;
  virtual void Track(const std::string& event, const std::string& property, const std::string& value) = 0;
};

/// The outside services of this run. They start as the offline ones in `local/`; a test or a store build
/// replaces them before `SDKManager::Init`.
struct Services {
  static Services& Instance();
  Services();

  ServiceSettings settings;
  std::shared_ptr<StoreService> store;
  std::shared_ptr<VideoService> video;
  std::shared_ptr<AnalyticsService> analytics;
};

}  // namespace qingya
