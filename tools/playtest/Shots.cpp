/*
 * Takes one picture per panel and fails if a panel with a layout of its own has none. First the
 * steady player plays from a fresh save, and each new panel that comes to the front is pictured on
 * the way. After a restart, three tours play on to a secret realm, a life and the home screen, and
 * open there the panels that play does not bring up by itself. A set of names records what is done
 * and is compared with the layouts at the end.
 */
#include "Shots.h"

#include <filesystem>
#include <map>

#include "SteadyPlayer.h"
#include "battle/screens/UIRevive.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/RecordNames.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/render/Screenshot.h"
#include "growth/screens/UIDetailProperty.h"
#include "growth/screens/UIDramaGuidePopup.h"
#include "growth/screens/UIFateInfoPanel.h"
#include "growth/screens/UIGetBattlePopup.h"
#include "life/screens/LoadingMaskUI.h"
#include "life/screens/UIDramaRecord.h"
#include "life/screens/UIEndingPopup.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIHintPanel.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UIMessage.h"
#include "life/screens/UIRoleProperty.h"
#include "life/screens/UISaveNotice.h"
#include "life/screens/UISetting.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "meta/screens/PlatformRewardPopup.h"
#include "meta/screens/UIComplainPopup.h"
#include "meta/screens/UIGoldfinger.h"
#include "meta/screens/UIHistoryPanel.h"
#include "meta/screens/UIHistoryTaskPanel.h"
#include "meta/screens/UIRecordPopup.h"
#include "meta/screens/UIRinnePopup.h"
#include "meta/screens/UISign.h"
#include "meta/screens/UISystemShop.h"
#include "meta/screens/UITest.h"
#include "realm/screens/UIExperienceDramaShop.h"
#include "realm/screens/UIExperienceExit.h"
#include "realm/screens/UIExperienceFail.h"
#include "realm/screens/UIExperienceFighting.h"
#include "realm/screens/UIExperienceRecover.h"
#include "realm/screens/UIExperienceSkillPopup.h"

namespace qingya {
namespace {

constexpr std::uint64_t kSeed = 3;
/// Enough to unlock everything on the home screen.
constexpr int kLivesBeforeTheTour = 4;
// Game seconds that one PlayUntil may take, about 11 hours.
constexpr double kMostSeconds = 40000;

/// Seconds from a panel's showing to its best moment.
float SettlingTime(const std::string& panel) {
  static const std::map<std::string, float> special{
      {"UILoad", 0.3f},        {"UISwitch", 0.3f},  {"UIHintMessage", 0.4f},     {"UIHintPanel", 0.8f},
      {"UIBattlePopup", 3},    {"UIDramaPopup", 4}, {"UISurviveCatastrophe", 8}, {"LoadingMaskUI", 0.4f},
      {"UIDramaGuidePopup", 4}};
  const auto found = special.find(panel);
  // The waits count from the call to Shoot, so a panel that fades by itself needs an entry here if
  // it is gone within 1.8 seconds.
  return found == special.end() ? 1.8f : found->second;
}

/// The layouts that are named after a panel class.
std::vector<std::string> AllPanels() {
  std::vector<std::string> keys = Assets::Instance().Keys(AssetKind::Layout);
  // Keeps a key only if a component is registered under it and an instance, made just for this
  // test, turns out to be a UIBase. Layouts of list items and other parts drop out.
  std::erase_if(keys, [](const std::string& key) {
    const ComponentRegistry::Factory make = ComponentRegistry::Find(key);
    return !make || !dynamic_cast<UIBase*>(make().get());
  });
  return keys;
}

/// Follows the steady player and pictures the panels that it meets, and then opens those that it never does.
class Photographer {
 public:
  explicit Photographer(std::string into) : folder(std::move(into)) {}
  bool TakeAll();

 private:
  void TourSecretRealm();
  void TourLife();
  void TourHome();

  /// Plays until `isReady` holds while `screen` lies in front and its `control` takes taps.
  void PlayUntil(const std::string& screen, const std::string& control, const std::function<bool()>& isReady);
  void Shoot(const std::string& panel);
  void TapAndShoot(std::string_view control, const std::string& panel);

  template <class T>
  void Show(Callback<T&> fill = {}) {
    // The panel may appear only some frames later; the wait inside Shoot gives it the time.
    UIManager::ShowAsyn<T>(std::move(fill));
    Shoot(ComponentRegistry::NameOf(typeid(T)));
  }
  template <class T>
  void Visit(Callback<T&> fill = {}) {
    Show<T>(std::move(fill));
    // Taken away at once, so that it does not cover the next panel.
    UIManager::Destroy<T>();
  }

  const std::string folder;
  // Declared before the steady player, which keeps a reference to it.
  PlayRun run{kSeed};
  SteadyPlayer steady{run, kSeed};
  std::set<std::string> taken;
};

void Photographer::Shoot(const std::string& panel) {
  run.Wait(SettlingTime(panel));
  // A panel that has gone during the wait gets no picture and no error here. It stays out of the
  // set, so PlayUntil tries it again when it next comes to the front, and TakeAll reports it if it
  // is still missing at the end.
  if (!Player::Has(panel)) return;
  // Named after the panel, so a second picture replaces the first.
  if (!TakeScreenshot().SavePng(fmt::format("{}/{}.png", folder, panel)))
    run.Fail("cannot write into " + folder);
  taken.insert(panel);
}

void Photographer::TapAndShoot(std::string_view control, const std::string& panel) {
  // A control that cannot be tapped is passed over without a word; the missing picture shows up in
  // TakeAll.
  if (run.Tap(control)) Shoot(panel);
}

void Photographer::PlayUntil(const std::string& screen, const std::string& control,
                             const std::function<bool()>& isReady) {
  const double limit = run.Seconds() + kMostSeconds;
  // An error ends the wait too, so a caller may go on without being on the screen it asked for.
  // The run has failed by then in any case.
  while (run.errors.empty()) {
    const UIBase* panel = PlayRun::FrontPanel();
    // A hidden panel counts as no panel: it is neither pictured nor taken for the goal.
    const std::string front = panel && !panel->isHide ? PlayRun::NameOf(*panel) : "";
    // The control must take taps as well, which rules out a screen that is in front but still
    // covered or not ready.
    if (front == screen && isReady() && Player::CanTap(screen + "/" + control)) return;
    if (run.Seconds() > limit) return run.Fail("never came to " + screen);
    // Pictured before the player acts, since the act may close the panel.
    if (!front.empty() && !taken.contains(front)) Shoot(front);
    steady.Act();
  }
}

void Photographer::TourSecretRealm() {
  // Waits for a first entry in the bless list, so that the screen is pictured with something to
  // show.
  PlayUntil("UIExperience", "continueBtn",
            [] { return !ExperienceGameDataManager::Data().blessList.empty(); });
  Shoot("UIExperience");
  Visit<UIExperienceDramaShop>();
  Visit<UIExperienceRecover>();
  Visit<UIExperienceExit>();
  Visit<UIExperienceFail>();
  Visit<UIExperienceFighting>();
  // Filled with the last row of the table, which must therefore not be empty.
  Visit<UIExperienceSkillPopup>(
      [](UIExperienceSkillPopup& popup) { popup.Init(*StaticData::GetInfoList<skill_mj_Info>().back()); });
}

void Photographer::TourLife() {
  // These are worth a second picture, now that the character owns something.
  const std::vector<std::string> retakes{"UIBattlePopup", "UIEquipInfoPopup", "UIDramaShop"};
  // With their names out of the set, PlayUntil pictures these panels again when they come to the
  // front, and the condition below waits for all three.
  for (const std::string& panel : retakes) taken.erase(panel);
  PlayUntil("UIGame", "continueBtn", [&] {
    const GameData& character = GameDataManager::Data();
    const auto isTaken = [this](const std::string& panel) { return taken.contains(panel); };
    return character.RoleLevelRealm() > 1 && std::ranges::all_of(retakes, isTaken);
  });
  Shoot("UIGame");
  GameDataManager::AddPower(PropertyChangeType::Test, 5);
  Shoot("UIHintPanel");
  UIManager::ShowMessage("继续剧情，可以增长开启盲盒进度");
  Shoot("UIHintMessage");
  TapAndShoot("UIGame/quit", "UIMessage");
  // Destroyed without an answer, so the tap on quit leads no further.
  UIManager::Destroy<UIMessage>();

  // Shown and not visited, because each of these panels is opened by a control on the one before.
  // They are destroyed from the innermost outwards.
  Show<UIRoleProperty>();
  TapAndShoot("UIRoleProperty/moreBtn", "UIDetailProperty");
  TapAndShoot("UIDetailProperty/fateItem_Btn", "UIFateInfoPanel");
  UIManager::Destroy<UIFateInfoPanel>();
  UIManager::Destroy<UIDetailProperty>();
  UIManager::Destroy<UIRoleProperty>();

  Visit<UIGetBattlePopup>();
  Visit<UIGetFairyStone>();
  Visit<UIRevive>();
  Visit<UIEndingPopup>();
  Visit<UITest>();
  Visit<LoadingMaskUI>([](LoadingMaskUI& mask) { mask.SetLoadingDes("正在推演天机……"); });
  Visit<UIGoldfinger>();
  Visit<UIDramaRecord>();
  // Brought back to the front, as the next tap needs its knapsack button.
  Show<UIGame>();
  TapAndShoot("UIGame/knapsackBtn", "UIKnapsack");
}

void Photographer::TourHome() {
  // The life of the last tour is still going on, so the steady player has to bring it to an end
  // first.
  PlayUntil("UIMainPanel", "start", [] { return true; });
  Shoot("UIMainPanel");
  Visit<UISign>();
  Visit<UISetting>();
  Visit<UIComplainPopup>();
  Visit<UIRinnePopup>();
  Visit<UISidebarPopup>();
  Visit<UIDesktopPopup>();
  Visit<UIGetSuolPopup>();
  Visit<UISwitch>();
  Visit<UISaveNotice>([](UISaveNotice& notice) {
    notice.Init(fmt::format(
        "GameData.dat 读取错误，已重置。\n失去了{}。\n原文件已另存为 GameData.dat.1.bad\n（位于存档文件夹）",
        LostWith("GameData")));
  });
  Show<UILoadTips>();
  UIManager::HideUI<UILoadTips>();
  Visit<UISystemShop>();

  Show<UIHistoryPanel>();
  TapAndShoot("UIHistoryPanel/main", "UIHistoryTaskPanel");
  // The tap on main has led to another panel, so this one is shown again before its friend button
  // is used.
  Show<UIHistoryPanel>();
  TapAndShoot("UIHistoryPanel/friend", "UIRolePanel");
  TapAndShoot("UIRolePanel/check", "UIRecordPopup");

  UIManager::DestroyNormalAndPop();
  Show<UIDramaGuidePopup>();
  Visit<UIDramaGuideDes>();
}

bool Photographer::TakeAll() {
  // Nothing here reads the frame times, and without them most frames skip building the draw list.
  run.isTiming = false;
  PlayUntil("UIMainPanel", "start", [this] {
    return HistoryDataManager::Data().playCount >= kLivesBeforeTheTour && taken.contains("UITimeTravel");
  });
  // A guide would stand in front of the screens that the tour opens for the first time.
  for (const GuideType guide :
       {GuideType::SystemStoreGuide, GuideType::DramaRecordGuide, GuideType::ShopGuide}) {
    GuideDataManager::FinishGuide(guide);
  }
  // Restart returns before the first frame, so the tours begin with the launch, which PlayUntil
  // plays through.
  run.Restart(PlayRun::Exit::Clean, 1);
  TourSecretRealm();
  TourLife();
  TourHome();

  // A new panel with a layout fails this check until play meets it or a tour opens it.
  for (const std::string& panel : AllPanels()) {
    if (!taken.contains(panel)) run.Fail("no picture of " + panel);
  }
  fmt::print("{} pictures in {}\n", taken.size(), folder);
  return run.errors.empty();
}

}  // namespace

bool TakeShots(const std::string& folder) {
  std::error_code ignored;
  // A folder that could not be made comes to light with the first picture, when saving it fails.
  std::filesystem::create_directories(folder, ignored);
  return Photographer(folder).TakeAll();
}

}  // namespace qingya
