#pragma once

#include "engine/system/Callback.h"
#include "framework/Singleton.h"

namespace qingya {

/// Takes the player through the store login and then the real-name check, which is repeated until it passes.
class LoginManager : public CSingleton<LoginManager> {
 public:
  /// `success` runs once both have passed. It is kept for later attempts.
  static void StartLogin(Action success);
  /// Tries again after a failed login.
  static void StartLogin();

  /// Runs after a failed login. Start-up connects it to the loading screen, to bring the start button back.
  Action onLoginFail;

 private:
  static void LoginStoreSuccess();
  static void LoginStoreFail();
  static void RealnameSuccess();
  static void RealnameFail();

  Action loginAction;
};

}  // namespace qingya
