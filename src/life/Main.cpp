#include "life/Main.h"

#include "data/records/AccountRecords.h"
#include "data/records/ExperienceData.h"
#include "data/records/HistoryData.h"
#include "data/records/RecordHooks.h"
#include "data/tables/StaticData.h"
#include "engine/ui/Layout.h"
#include "framework/UIHooks.h"
#include "life/screens/UIHintMessage.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIPrivacyMessage.h"
#include "meta/RedPointManager.h"
#include "platform/AdSdkManager.h"
#include "platform/AudioManager.h"
#include "platform/LoginManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kRetrySeconds = 3;
constexpr float kAutoStartSeconds = 1;
constexpr float kPlayTimeTickSeconds = 10;
constexpr std::array kReportedMinutes{1, 3, 5, 7, 10, 15, 20, 30};

std::string PlayTimeValue(int minutes) { return fmt::format("time_{}min", minutes); }

UILoad& LoadingScreen() { return *Ref(UIManager::GetBase<UILoad>()); }

void ConnectHooks() {
  UIHooks::Instance().playClick = [] { AudioManager::Play("button"); };
  UIHooks::Instance().showToast = [](const std::string& mes) {
    UIManager::ShowAsynPopUp<UIHintMessage>([mes](UIHintMessage& host) { host.Init(mes); });
  };
  RecordHooks::Instance().showMessage = UIManager::ShowMessage;
  RecordHooks::Instance().playSound = AudioManager::Play;
  RecordHooks::Instance().updateRedPoint = RedPointManager::UpdateRedPointEvent;
  LoginManager::Instance().onLoginFail = [] { LoadingScreen().ShowLogin(); };
}

}  // namespace

QINGYA_COMPONENT(Main);

void Main::SetUpScene() {
  ConnectHooks();
  Layout::Instantiate("UIRoot", Scene::Instance().Root());
}

void Main::Launch() {
  SetUpScene();
  Scene::Instance().Root().AddChild("Main").AddComponent<Main>();
}

void Main::OnStart() {
  GameInit();
  SDKManager::TrackOnce("guide", "guide_0");
  ShowLoadUI();
  TrackLaunch();
}

void Main::GameInit() { Log::Guard("SDK初始化失败", SDKManager::Init); }

void Main::TrackLaunch() {
  if (HistoryDataManager::IsDifferentDay()) SDKManager::TrackEvent("dau", "dau");
  HistoryDataManager::SaveLastDay();
  if (!SDKManager::IsTrackEvent(PlayTimeValue(kReportedMinutes.back()))) return;
  timeTask = TimerSystem::Instance()->AddTimeTask(Bind(this, &Main::TrackPlayTime), kPlayTimeTickSeconds,
                                                  TimerSystem::kForever, true);
}

void Main::TrackPlayTime() {
  const std::int64_t minutes =
      (Clock::NowMilliseconds() / 1000 - HistoryDataManager::Data().lastDay) / 60 % 60;
  for (const int threshold : kReportedMinutes) {
    if (minutes < threshold) return;
    SDKManager::TrackOnce("time", PlayTimeValue(threshold));
  }
  CancelTimer(timeTask);
}

void Main::ShowLoadUI() {
  UIManager::ShowAsyn<UILoad>(Bind(this, [this] {
    if (SDKDataManager::Data().isShowPrivacy) return LoadSheets();
    UIManager::ShowAsynPopUp<UIPrivacyMessage>(
        Bind(this, [this](UIPrivacyMessage& consent) { consent.Init(Bind(this, &Main::ShowLoadUI)); }));
  }));
}

void Main::LoadSheets() {
  SDKManager::TrackOnce("guide", "guide_1");
  SDKManager::TrackOnce("guide", "guide_2");
  LoadingScreen().SetTargetLength(1, true);
  LoadingScreen().SetState("加载配置");
  StaticData::InitInfo(Bind(this, &Main::OfferLogin), Bind(this, [this] {
                         UIManager::ShowMessage("加载配置失败，请检查网络连续");
                         After(kRetrySeconds, Bind(this, &Main::ShowLoadUI));
                       }));
}

void Main::OfferLogin() {
  ExperienceGameDataManager::ResetLeftoverRun();
  UILoad& screen = LoadingScreen();
  screen.AddTargetProgress(1);
  AudioManager::ChangeBGM("loading");
  screen.SetState("登录中");
  screen.SetTargetLength(2, true);
  screen.ShowLogin(Bind(this, [this] { LoginManager::StartLogin(Bind(this, &Main::LoginFinsh)); }));
  After(kAutoStartSeconds, Bind(&screen, [&screen] {
          if (screen.IsWaitingForStart()) screen.StartGame();
        }));
  SDKManager::TrackOnce("guide", "guide_3");
}

void Main::LoginFinsh() { LoadingScreen().AddTargetProgress(1); }

void Main::HideLoad() {
  UIManager::Destroy<UILoad>();
  UIManager::ShowAsynPopUp<UILoadTips>([](UILoadTips& tips) {
    UIManager::SetLoadTips(tips);
    tips.Hide();
  });
  AudioManager::LoadSFXMusic();
  AdSdkManager::LoadAD();
}

}  // namespace qingya
