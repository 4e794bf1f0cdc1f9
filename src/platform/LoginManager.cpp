/*
 * Chains the store login to the real-name check through static callbacks, with the final action
 * kept in the singleton. A failed login ends the attempt and waits for StartLogin; a failed check
 * repeats by itself.
 */
#include "platform/LoginManager.h"

#include "data/records/AccountRecords.h"
#include "framework/TimerSystem.h"
#include "framework/UIManager.h"
#include "platform/StoreSdkManager.h"

namespace qingya {
namespace {

constexpr float kRealNameRetrySeconds = 0.5f;

}  // namespace

void LoginManager::StartLogin(Action success) {
  Instance().loginAction = std::move(success);
  StartLogin();
}

void LoginManager::StartLogin() { StoreSdkManager::Login(&LoginStoreSuccess, &LoginStoreFail); }

void LoginManager::LoginStoreSuccess() {
  StoreSdkManager::StartupWithStore(AccountDataManager::Data().OpenId, &RealnameSuccess, &RealnameFail);
}

void LoginManager::LoginStoreFail() {
  UIManager::ShowMessage("登录失败");
  Instance().onLoginFail();
}

void LoginManager::RealnameSuccess() { Instance().loginAction(); }

void LoginManager::RealnameFail() {
  UIManager::ShowMessage("请先完成实名认证");
  // Goes back to the check alone, not to the login, every half second with no limit on the
  // attempts.
  After(kRealNameRetrySeconds, &LoginStoreSuccess);
}

}  // namespace qingya
