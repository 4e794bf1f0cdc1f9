#include "life/Main.h"

#include "data/records/AccountRecords.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/LoadedRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/RecordFile.h"
#include "data/records/RecordHooks.h"
#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Application.h"
#include "engine/system/RunLocal.h"
#include "engine/ui/Layout.h"
#include "framework/UIHooks.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIHintMessage.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UIMessage.h"
#include "life/screens/UIPrivacyMessage.h"
#include "life/screens/UISaveNotice.h"
#include "meta/RedPointManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/screens/UISign.h"
#include "platform/AdSdkManager.h"
#include "platform/AudioManager.h"
#include "platform/LoginManager.h"
#include "platform/SDKManager.h"
#include "platform/WebRequest.h"

namespace qingya {
namespace {

constexpr float kRetrySeconds = 3;
constexpr float kAutoStartSeconds = 1;
constexpr int kHandOverFrames = 2;
constexpr int kPrepareHomeFrames = 3;
/// Half a second: by then the loading screen stands drawn. A library loaded while a screen's first frames
/// upload their pictures holds up the game thread's own page faults, by as much as 20 ms.
constexpr int kLoadClientFrames = 30;
constexpr float kPlayTimeTickSeconds = 10;
constexpr std::array kReportedMinutes{1, 3, 5, 7, 10, 15, 20, 30};

std::string PlayTimeValue(int minutes) { return fmt::format("time_{}min", minutes); }

UILoad& LoadingScreen() { return *Ref(UIManager::GetBase<UILoad>()); }

/// What the saves have to tell the player. What comes up while the game loads waits for the first screen.
struct SaveNotices {
  std::vector<std::string> waiting;
  bool isShowing = false;

  static void Tell(const std::string& text) {
    SaveNotices& notices = RunLocal<SaveNotices>();
    if (notices.isShowing) return UISaveNotice::Show(text);
    notices.waiting.push_back(text);
  }

  static void ShowWaiting() {
    SaveNotices& notices = RunLocal<SaveNotices>();
    notices.isShowing = true;
    if (notices.waiting.empty()) return;
    std::string text;
    for (const std::string& notice : std::exchange(notices.waiting, {}))
      text += (text.empty() ? "" : "\n\n") + notice;
    UISaveNotice::Show(text);
  }
};

/// Tells the player that a file of the game is damaged, naming it. While the game starts nothing can go on
/// without it, so the answer is to quit; later the screen that is open stays, and a toast says what failed.
void TellBrokenFile(const std::string& file, std::string_view fault, bool isStarting) {
  if (!isStarting) return UIManager::ShowMessage(fmt::format("游戏文件{}{}，这个界面打不开", file, fault));
  const std::string text = fmt::format("游戏文件\n{}\n{}，游戏无法继续。\n请重新安装游戏。", file, fault);
  UIManager::ShowAsynPopUp<UIMessage>([text](UIMessage& notice) {
    notice.InitNotice(text, "文件损坏", [] { Application::Instance().Quit(); });
  });
}

/// Another copy of the game has the save folder: this one says so and goes, having touched nothing.
void TellAlreadyRunning() {
  UIManager::ShowAsynPopUp<UIMessage>([](UIMessage& notice) {
    notice.InitNotice("青崖岁录已经在运行了。\n同一份存档只能由一个游戏使用，\n请回到已打开的游戏窗口。",
                      "游戏已在运行", [] { Application::Instance().Quit(); });
  });
}

void TellBrokenPanel(const std::string& panel, const std::string& file) {
  // A broken dialog or toast cannot be the one that tells of itself.
  if (panel == "UIMessage") return UIManager::ShowMessage(fmt::format("游戏文件{}已损坏。", file));
  const bool isStarting = UIManager::GetBase<UILoad>() || !UIManager::GetBase<UIMainPanel>();
  TellBrokenFile(file, "已损坏", isStarting || panel == "UIHintMessage");
}

void ConnectHooks() {
  UIHooks::Instance().playClick = [] { AudioManager::Play("button"); };
  UIHooks::Instance().showToast = [](const std::string& mes) {
    UIManager::ShowAsynPopUp<UIHintMessage>([mes](UIHintMessage& host) { host.Init(mes); });
  };
  RecordHooks::Instance().playSound = AudioManager::Play;
  RecordHooks::Instance().updateRedPoint = RedPointManager::UpdateRedPointEvent;
  RecordHooks::Instance().SetTellPlayer(&SaveNotices::Tell);
  LoginManager::Instance().onLoginFail = [] { LoadingScreen().ShowLogin(); };
  UIHooks::Instance().tellBrokenPanel = TellBrokenPanel;
}

/// Shows the first screen beneath the loading screen, and runs `next` once it has had time to fill itself.
template <class Screen>
void HandOverTo(const Action& next) {
  UIManager::ShowAsyn<Screen>([next] {
    SDKManager::TrackOnce("guide", "guide_5");
    LoadingScreen().AddTargetProgress(1);
    AfterFrames(kHandOverFrames, next);
  });
}

void OfferUnfinishedLife() {
  if (!GameDataManager::Data().IsLifeInProgress()) return;
  const auto ask = [](UIMessage& dialog) {
    dialog.Init("上次旅途尚未完结，是否继续？\n(点击取消，将清除上次数据)", "继续游戏",
                UIMainPanel::EnterGame, UIDiePopup::GameOver);
  };
  UIManager::ShowAsynPopUp<UIMessage>(ask, Queue::Yes);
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
  if (!RecordFile::ClaimFolder()) return TellAlreadyRunning();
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
    // Once the loading screen is on screen, and long before home asks for the player's avatar.
    AfterFrames(kLoadClientFrames, WebRequest::LoadClientAhead);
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
  // A record that was read before the sheets were there is held to their levels, ages and rows now.
  LoadedRecords::KeepInRange();
  // Without such a sheet every life would end at its start: the game goes no further than saying so.
  if (const auto empty = StaticData::EmptyEssentialSheets(); !empty.empty())
    return TellBrokenFile(empty.front(), "是空的", true);
  ExperienceGameDataManager::ResetLeftoverRun();
  UILoad& screen = LoadingScreen();
  screen.AddTargetProgress(1);
  AudioManager::ChangeBGM("loading");
  screen.SetState("登录中");
  screen.SetTargetLength(2, true);
  // A player who has been here before goes on to home, whose sprites are made while this screen waits: a
  // few frames on, as the frame after the first one shown readies the renderer.
  if (!PlayerDataManager::Data().IsNewPlayer && !homeAhead) {
    homeAhead = std::make_shared<const Object>();
    AfterFrames(kPrepareHomeFrames, Bind(this, [this] {
                  if (homeAhead) UIManager::PrepareAhead<UIMainPanel>(*homeAhead);
                }));
  }
  screen.ShowLogin(Bind(this, [this] { LoginManager::StartLogin(Bind(this, &Main::LoginFinsh)); }));
  After(kAutoStartSeconds, Bind(&screen, [&screen] {
          if (screen.IsWaitingForStart()) screen.StartGame();
        }));
  SDKManager::TrackOnce("guide", "guide_3");
}

void Main::LoginFinsh() {
  LoadingScreen().AddTargetProgress(1);
  const std::shared_ptr<const Object> ahead = std::exchange(homeAhead, {});
  if (PlayerDataManager::Data().IsNewPlayer) {
    PlayerDataManager::SetIsNewPlayer(false);
    return HandOverTo<UIRoleCreation>([] {
      HideLoad();
      SaveNotices::ShowWaiting();
    });
  }
  LoadingScreen().SetState("加载主界面");
  HandOverTo<UIMainPanel>([ahead] {
    (void)ahead;
    StartGame();
  });
}

void Main::StartGame() {
  HideLoad();
  JumpMain();
}

void Main::HideLoad() {
  UIManager::Destroy<UILoad>();
  UIManager::ShowAsynPopUp<UILoadTips>([](UILoadTips& tips) {
    UIManager::SetLoadTips(tips);
    tips.Hide();
  });
  AudioManager::LoadSFXMusic();
  GuideManager::Init();
  AdSdkManager::LoadAD();
}

void Main::JumpMain() {
  UIManager::ShowAsyn<UIMainPanel>();
  // The loading screen's music plays on until the home music is ready, and the two cross.
  AudioManager::ChangeBGM("home");
  AudioManager::EndBGM("loading");
  if (SignDataManager::IsGet()) {
    // The question is queued only once the sign-in is on screen, so that it cannot slip in ahead of it; what
    // the saves have to tell goes over the sign-in.
    UIManager::ShowAsynPopUp<UISign>([] {
      SaveNotices::ShowWaiting();
      OfferUnfinishedLife();
    });
  } else {
    SaveNotices::ShowWaiting();
    OfferUnfinishedLife();
  }
}

void Main::GetABSetting() {
  const auto* row = StaticData::GetInfo<gameABVersions_Info>(1);
  if (row && row->isConstraintVersion) PlayerDataManager::SetGameVersion(row->defaultVersion);
}

}  // namespace qingya
