/*
 * Chains the store's asynchronous login steps and hands the outcome to callbacks parked in
 * `Pending`. `Login` first tries to resume; a failed resume, or a failed profile fetch after it,
 * falls back to the store's own login, and only a failure there reaches the caller. Real-name
 * results take a separate path through the listener that `InitSDK` registers, so that call has to
 * come before `StartupWithStore`.
 */
#include "platform/StoreSdkManager.h"

#include "data/records/AccountRecords.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "platform/Services.h"

namespace qingya::StoreSdkManager {
namespace {

struct Outcomes {
  Action loginSuccess;
  Action loginFailAction;
  Action addicitonSuccess;
  Action addicitonFail;
};

Outcomes& Pending() { return RunLocal<Outcomes>(); }

StoreService& Store() { return *Services::Instance().store; }

void FinishLogin(const StoreService::Profile& profile) {
  AccountDataManager::SaveOpenId(profile.openId);
  AccountDataManager::SetName(profile.name);
  AccountDataManager::SetHead(profile.avatarAddress);
  // Cleared before the success callback runs: that callback may start another `Login`, whose new
  // failure callback would be wiped if this came afterwards.
  Pending().loginFailAction = nullptr;
  Take(Pending().loginSuccess)();
}

void FailLogin(const StoreService::Error& error) {
  Log::Info("encounter exception:{} message:{}", error.code, error.message);
  if (error.code == StoreService::kLoginCancelled) Log::Info("登录取消");
  Pending().loginFailAction();
}

void LoginAsync() {
  Log::Info("当前未登录");
  const auto fetchProfile = [] {
    Log::Info("登录成功");
    Store().FetchProfile(&FinishLogin, &FailLogin);
  };
  Store().ShowLogin(fetchProfile, &FailLogin);
}

void CheckLoginAsync() {
  const auto fetchProfile = [] {
    Log::Info("已登录");
    Store().FetchProfile(&FinishLogin, &LoginAsync);
  };
  Store().ResumeLogin(fetchProfile, &LoginAsync);
}

// Codes other than these two are only logged. The callbacks stay parked after a call, so a stop
// reported after a pass still reaches `addicitonFail`.
void AddictionCallback(int code, const std::string& errorMsg) {
  Log::Info("code: {} error Message: {}", code, errorMsg);
  if (code == StoreService::kRealNameStopped) Pending().addicitonFail();
  if (code == StoreService::kRealNamePassed) Pending().addicitonSuccess();
}

}  // namespace

void InitSDK() {
  const ServiceSettings& settings = Services::Instance().settings;
  Store().SetUp({.clientID = settings.storeClientID,
                 .clientToken = settings.storeClientToken,
                 .countsPlayTime = true,
                 .offersAccountSwitch = false},
                &AddictionCallback);
}

void Login(Action success, Action fail) {
  // Parked before the check starts, as the later steps find their callbacks only in `Pending`.
  Pending().loginSuccess = std::move(success);
  Pending().loginFailAction = std::move(fail);
  CheckLoginAsync();
}

void StartupWithStore(const std::string& userID, Action success, Action failAction) {
  Pending().addicitonSuccess = std::move(success);
  Pending().addicitonFail = std::move(failAction);
  Store().CheckRealName(userID);
}

}  // namespace qingya::StoreSdkManager
