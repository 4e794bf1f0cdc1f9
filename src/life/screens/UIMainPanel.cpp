/*
 * Wires the home screen's buttons to the screens and popups they open, and shows the player's
 * rebirth count, best realm and portrait. Entering or leaving a life goes through
 * `UISwitch::ChangeTo`, which destroys the old screens behind the closed curtain. `Show` reads the
 * history records again at each call and starts the floating achievement icon, which `Hide` stops.
 * `HasRebirths` decides both the locks drawn in `Show` and the check made on a click, so the two
 * agree.
 */
#include "life/screens/UIMainPanel.h"

#include "data/records/AccountRecords.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Random.h"
#include "framework/ObjectPool.h"
#include "growth/screens/UIRoleCreation.h"
#include "growth/screens/UITalent.h"
#include "growth/screens/UITalentPopup.h"
#include "life/GameItemManager.h"
#include "life/Main.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIKnapsack.h"
#include "life/screens/UILoad.h"
#include "life/screens/UISetting.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/PlatformRewardPopup.h"
#include "meta/screens/UIComplainPopup.h"
#include "meta/screens/UIHistoryPanel.h"
#include "meta/screens/UIRinnePopup.h"
#include "meta/screens/UISign.h"
#include "meta/screens/UISystemShop.h"
#include "platform/AudioManager.h"
#include "platform/HttpTool.h"

namespace qingya {
namespace {

constexpr int kRebirthsForShop = 3;
constexpr int kRebirthsForHistory = 5;
constexpr float kFloatHeight = 15;
constexpr float kFloatSeconds = 3;
constexpr int kLeastEggSoul = 50;
constexpr int kEggSoulBound = 100;

bool HasRebirths(int needed) { return HistoryDataManager::Data().playCount >= needed; }

// The lock is tested at the click, not when the handler is added, so a feature opens as soon as
// `playCount` reaches its threshold. Below it the player gets a message that names the number
// needed.
template <class Screen>
void OpenFeature(int rebirthsNeeded) {
  if (HasRebirths(rebirthsNeeded)) return UISwitch::ChangeTo<Screen>();
  UIManager::ShowMessage(fmt::format("功能尚未解锁，须第{}次轮回后解锁", rebirthsNeeded));
}

template <class Popup>
void OpenOnClick(Button& button) {
  button.onClick.Add([] { UIManager::ShowAsynPopUp<Popup>(); });
}

// The talent popup comes first only when both the Battle and the Rinne talent have unlock info;
// with one or neither, the click goes straight to `EnterGame`.
void StartGame() {
  const bool hasOffer =
      UITalentPopup::GetUnlockInfo(TalentType::Battle) && UITalentPopup::GetUnlockInfo(TalentType::Rinne);
  hasOffer ? UIManager::ShowAsynPopUp<UITalentPopup>() : UIMainPanel::EnterGame();
}

}  // namespace

QINGYA_COMPONENT(UIMainPanel);

void UIMainPanel::EnterGame() {
  if (GameDataManager::Data().IsLifeInProgress()) return UISwitch::ChangeTo<UIGame>(UISwitch::DestroyScreens);
  UISwitch::ChangeTo<UIRoleCreation>(UISwitch::DestroyScreens);
}

void UIMainPanel::LeaveGame(const Action& opened) {
  const auto clearStage = [] {
    // Runs while the curtain is closed, so the player does not see the life's screens vanish. The
    // new home screen is shown only after this.
    ObjectPool::DeleteAllObjPool();
    UISwitch::DestroyScreens();
  };
  UISwitch::ChangeTo<UIMainPanel>(clearStage, {}, opened);
}

void UIMainPanel::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, start, talent, system, achievement, sign, knapsack, seting, entrance, complain,
              douYinDesktop, gift, eggBtn, handIcon, defaultIcon, achievementLock, achievementDot, systemLock,
              achievementAnim, count, name, maxLevel);
  // Taken here, before a tween has moved the icon. Were it read in `Show`, a float stopped halfway
  // would become the new rest height and the icon would creep upward.
  achievementRestY = achievementAnim->Position().y;
}

void UIMainPanel::OnCreate() {
  start->onClick.Add(StartGame);
  talent->onClick.Add([] { UISwitch::ChangeTo<UITalent>(); });
  system->onClick.Add([] { OpenFeature<UISystemShop>(kRebirthsForShop); });
  achievement->onClick.Add([] { OpenFeature<UIHistoryPanel>(kRebirthsForHistory); });
  knapsack->onClick.Add([] { UIKnapsack::Open(false); });
  OpenOnClick<UISign>(*sign);
  OpenOnClick<UISetting>(*seting);
  OpenOnClick<UIRinnePopup>(*gift);
  OpenOnClick<UIComplainPopup>(*complain);
  OpenOnClick<UISidebarPopup>(*entrance);
  OpenOnClick<UIDesktopPopup>(*douYinDesktop);
  if (Main::kIsEgg) eggBtn->onClick.Add(Bind(this, &UIMainPanel::AddSoul));
  UpdateUser();
}

// An empty name or portrait address leaves what the layout shows. The portrait arrives later
// through the callback, and the default icon gives way only once there is a sprite to replace it.
void UIMainPanel::UpdateUser() {
  if (!AccountDataManager::Name().empty()) name->SetText(AccountDataManager::Name());
  if (AccountDataManager::Head().empty()) return;
  HttpTool::LoadImage(AccountDataManager::Head(), Bind(this, [this](SpritePtr avatar) {
                        if (!avatar) return;
                        handIcon->SetSprite(std::move(avatar));
                        handIcon->SetActive(true);
                        defaultIcon->SetActive(false);
                      }));
}

void UIMainPanel::Show() {
  UIBase::Show();
  const HistoryData& history = HistoryDataManager::Data();
  const auto* bestRealm = StaticData::GetInfo<LevelInfo_Info>(history.maxRoleLevel);
  count->SetText(fmt::format("第<color=#A6FF6A>{}</color>次轮回", history.playCount));
  maxLevel->SetText(bestRealm ? bestRealm->Name : "");
  // With no row for the best level, the label's parent is hidden too, so no empty frame stays
  // behind.
  maxLevel->GetNode().Parent()->SetActive(bestRealm);
  // With 4 rebirths the shop is open and the history still locked; at 5 both are open, and the dot
  // takes the place of the lock.
  achievementLock->SetActive(!HasRebirths(kRebirthsForHistory));
  achievementDot->SetActive(HasRebirths(kRebirthsForHistory));
  systemLock->SetActive(!HasRebirths(kRebirthsForShop));

  // The loading screen keeps its own music for as long as it is there.
  if (!UIManager::GetBase<UILoad>()) AudioManager::ChangeBGM("home");
  // A second `Show` without a `Hide` between them keeps the running float instead of laying
  // another tween over it.
  if (achievementTween.IsActive()) return;
  achievementAnim->SetY(achievementRestY);
  // Rises 15 units in 3 seconds and sinks back in 3 more, without end, so it has to be killed in
  // `Hide`.
  achievementTween = Tweens::MoveY(achievementAnim, achievementRestY + kFloatHeight, kFloatSeconds)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UIMainPanel::Hide() {
  UIBase::Hide();
  achievementTween.Kill();
}

// The count starts at `kEggTaps`, so four taps pass in silence (4, 3, 2, 1) and the fifth reaches
// 0 and pays. The `isGet` test comes first, so taps after the reward only show the message and
// leave the count alone.
void UIMainPanel::AddSoul() {
  if (EggDataManager::Data().isGet) return UIManager::ShowMessage("下个轮回再来试试吧");
  if (--eggCount != 0) return;
  const int soul = Random::Range(kLeastEggSoul, kEggSoulBound);
  GameItemManager::AddGameItem(AwardSourceType::Egg, GameItemManager::Atma(soul), true);
  EggDataManager::SetIsGet(true);
}

}  // namespace qingya
