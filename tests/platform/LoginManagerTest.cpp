/*
 * Drives LoginManager from the start of a login to the hand-off, with service answers that each
 * test scripts beforehand. Start registers the toast hook, sets up the SDK and passes a callback
 * that counts hand-offs, then runs ten steps so that the answers arrive. A test that calls Install
 * talks to the scripted services; one that does not plays as an offline guest.
 */
#include "platform/LoginManager.h"

#include "data/records/AccountRecords.h"
#include "engine/system/Random.h"
#include "framework/UIHooks.h"
#include "platform/SDKManager.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Login : public EngineTest {
 protected:
  void Start() {
    UIHooks::Instance().showToast = [this](const std::string& text) { toasts.push_back(text); };
    SDKManager::Init();
    LoginManager::StartLogin([this] { ++handOffs; });
    Step(10);
  }

  FakeServices services;
  std::vector<std::string> toasts;
  int handOffs = 0;
};

TEST_F(Login, RememberedLoginNeedsNoWindowAndFillsTheAccount) {
  services.Install();
  services.profile = {.openId = "abc", .name = "阿青", .avatarAddress = "https://example.com/a.png"};
  Start();
  EXPECT_EQ(handOffs, 1);
  EXPECT_EQ(services.loginWindowsShown, 0);
  EXPECT_EQ(AccountDataManager::Data().OpenId, "abc");
  EXPECT_EQ(AccountDataManager::Name(), "阿青");
  EXPECT_EQ(AccountDataManager::Head(), "https://example.com/a.png");
}

TEST_F(Login, CancelledLoginCanBeTriedAgainAndEndsInTheSameHandOff) {
  services.Install();
  services.remembersLogin = false;
  services.loginErrors = {StoreService::kLoginCancelled};
  int startButtons = 0;
  LoginManager::Instance().onLoginFail = [&] { ++startButtons; };
  Start();
  EXPECT_THAT(toasts, ElementsAre("登录失败"));
  EXPECT_TRUE(HasLogged("登录取消"));
  EXPECT_EQ(startButtons, 1);
  EXPECT_EQ(handOffs, 0);
  EXPECT_EQ(AccountDataManager::Data().OpenId, "");

  // No callback is passed here, so the hand-off counted below comes from the one given to the
  // cancelled attempt; a cancel must not drop it.
  LoginManager::StartLogin();
  Step(10);
  EXPECT_EQ(handOffs, 1);
}

TEST_F(Login, RealNameCheckIsRepeatedEveryHalfSecondUntilItPasses) {
  services.Install();
  services.realNameCodes = {StoreService::kRealNameStopped, StoreService::kRealNameStopped};
  Start();
  // Start has used up the first refusal, and 0.6 seconds leaves time for one repeat, which uses up
  // the second. The check after that passes.
  Wait(0.6f);
  EXPECT_THAT(toasts, ElementsAre("请先完成实名认证", "请先完成实名认证"));
  EXPECT_EQ(handOffs, 0);
  Wait(2);
  EXPECT_EQ(handOffs, 1);
}

TEST_F(Login, OtherRealNameCodesAreOnlyLogged) {
  services.Install();
  services.realNameCodes = {1030};
  Start();
  Wait(2);
  EXPECT_TRUE(HasLogged("code: 1030"));
  EXPECT_THAT(toasts, IsEmpty());
  EXPECT_EQ(handOffs, 0);
}

TEST_F(Login, OfflineGuestKeepsItsIdEvenAfterACrash) {
  Start();
  const std::string id = AccountDataManager::Data().OpenId;
  EXPECT_NE(id, "");

  RestartEngine(Exit::Crash);
  // With another seed a newly drawn id would differ, so an equal id must have been stored before
  // the crash.
  Random::Seed(2);
  Start();
  EXPECT_EQ(AccountDataManager::Data().OpenId, id);
  EXPECT_EQ(handOffs, 2);
}

}  // namespace
}  // namespace qingya
