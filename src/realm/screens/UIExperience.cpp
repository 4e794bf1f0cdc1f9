/*
 * Runs the screen of a realm run from entry to payout. Show opens the log to taps, tries a first
 * step and then builds the map; after that a tap adds the next story box or, when the story has
 * none, moves the map on. Boxes load asynchronously, so isCanContinue, boxesLoading, scrollTween
 * and the map's chest help decide whether a tap counts. Events keep the stats, buffs, awards and
 * health current while the listeners are registered. Leave tears the run down behind the curtain
 * and pays its loot last.
 */
#include "realm/screens/UIExperience.h"

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "engine/ui/ScrollView.h"
#include "framework/FloatExtension.h"
#include "framework/PointerEventExtension.h"
#include "life/GameItemManager.h"
#include "life/screens/UIGamePropertyPanel.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/PlatformRewardPopup.h"
#include "meta/screens/UISign.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"
#include "realm/ExperienceManager.h"
#include "realm/screens/ExpTextBoxItem.h"
#include "realm/screens/UIExpBuffGroup.h"
#include "realm/screens/UIExperienceBless.h"
#include "realm/screens/UIExperienceDramaShop.h"
#include "realm/screens/UIExperienceExit.h"
#include "realm/screens/UIExperienceFail.h"
#include "realm/screens/UIExperienceFighting.h"
#include "realm/screens/UIExperiencePopup.h"
#include "realm/screens/UIExperienceRecover.h"
#include "realm/screens/UIExperienceSkill.h"
#include "realm/screens/UIExperienceSkillPopup.h"

namespace qingya {
namespace {

constexpr float kScrollSeconds = 0.25f;
constexpr float kWaitingAlpha = 0.5f;

template <class... Panels>
void DestroyPanels() {
  (UIManager::Destroy<Panels>(), ...);
}

}  // namespace

QINGYA_COMPONENT(UIExperience);

void UIExperience::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, textGroup, awardGroup, gameProperty, experience, sign, entrance, continueBtn, fightingText,
              scroll, map, buffList);
}

void UIExperience::OnCreate() {
  sign->onClick.Add([] { UIManager::ShowAsynPopUp<UISign>(); });
  experience->onClick.Add([] { UIManager::ShowAsynPopUp<UIExperienceExit>(); });
  entrance->onClick.Add([] { UIManager::ShowAsynPopUp<UISidebarPopup>(); });
  continueBtn->onClick.Add(Bind(this, &UIExperience::ContinueClick));
  AddPointerEventLingger(scroll, PointerKind::Click, Bind(this, &UIExperience::ContinueClick));
  scroll->onValueChanged.Add(Bind(this, &UIExperience::ScrollChanged));
}

// Registering and cancelling walk this one list, so a handler added here is also taken off again.
void UIExperience::ForEachListener(void (*apply)(int, const EventHandler&)) {
  apply(Const::Event_RoleInfoChanage, Bind(this, &UIExperience::UpdateRole));
  apply(Const::Event_ContinueDrama, Bind(this, &UIExperience::ContinueDrama));
  apply(Const::Event_PauseDrama, Bind(this, &UIExperience::PauseDrama));
  apply(Const::Event_ExperienceAwardChanage, Bind(this, &UIExperience::UpdateAward));
  apply(Const::Event_ExperienceBuffChanage, Bind(this, &UIExperience::UpdateBuff));
  apply(Const::Event_ExperienceHpChanage, Bind(map.Get(), &UIExperienceMap::UpdateHP));
  apply(Const::Event_ExperienceRecoverHp, Bind(map.Get(), &UIExperienceMap::ShowHpEffect));
}

void UIExperience::Show() {
  // Must precede ContinueClick, which does nothing while an earlier pause is still set.
  ContinueDrama();
  UIBase::Show();
  ContinueClick();
  UpdateRole();
  UpdateBuff();
  UpdateAward();
  map->Init();
  UIManager::ShowAsynPopUp<UIExperienceSkill>();
  SDKManager::TrackUnrecorded("guide", "enter_secret");
}

void UIExperience::Hide() {
  UIBase::Hide();
  map->CleanMap();
}

// A tap must not step past a box, a popup or a chest that is still on its way.
bool UIExperience::CanContinue() const {
  return isCanContinue && !isLeaving && !scrollTween.IsActive() && boxesLoading == 0 &&
         !UIManager::IsLoading() && !map->IsShowingBox();
}

void UIExperience::SetCanContinue(bool canContinue) {
  isCanContinue = canContinue;
  // The button is dimmed but not switched off here; CanContinue is what turns the tap away.
  continueBtn->GetNode().SetAlpha(canContinue ? 1 : kWaitingAlpha);
}

void UIExperience::ContinueClick() {
  if (!CanContinue()) return;
  ExperienceManager& story = ExperienceManager::Instance();
  const std::optional<TextBoxInfo> next = story.GetNextTextBoxInfo();
  next ? CreateDramaItem(*next) : story.MapGoForward();
}

void UIExperience::CreateDramaItem(const TextBoxInfo& info) {
  AddTextBoxItem([info](ExpTextBoxItem& item) { item.Init(info); });
}

void UIExperience::CreateDramaItem(const std::string& des, const std::string& option,
                                   const Action& clickAction) {
  // The texts and the action are copied into the callback, because the box may arrive after this
  // call's arguments are gone.
  AddTextBoxItem([=](ExpTextBoxItem& item) { item.Init(des, option, clickAction); });
}

void UIExperience::AddTextBoxItem(const Callback<ExpTextBoxItem&>& fill) {
  // Counted at the request, not at arrival: two boxes asked for together give 2, and taps stay
  // blocked until both have come.
  ++boxesLoading;
  Loader().InstantiateObjectAsync<ExpTextBoxItem>("ExpTextBoxItem", textGroup,
                                                  [this, fill](ExpTextBoxItem& item) {
                                                    --boxesLoading;
                                                    // Comes before fill, so that a pause raised while
                                                    // the box is being filled stays in force.
                                                    ContinueDrama();
                                                    fill(item);
                                                    // Leaves the scrolling to ScrollChanged, which acts
                                                    // once the log's position has changed.
                                                    isScrollBottom = true;
                                                    AudioManager::Play("plot");
                                                  });
}

void UIExperience::ScrollChanged(Vec2 position) {
  // At y == 0 the log is already at the bottom; the flag then stays set for a later change.
  if (!isScrollBottom || scrollTween.IsActive() || position.y == 0) return;
  isScrollBottom = false;
  scrollTween = Tweens::ScrollVertically(*scroll, 0, kScrollSeconds);
}

void UIExperience::UpdateRole() {
  gameProperty->UpdateInfo();
  fightingText->SetText(FloatExtension::ToInt32(GameDataManager::GetBattlePower()));
}

void UIExperience::UpdateBuff() {
  map->ShowBuffEffect();
  buffList->UpdateBuff();
}

void UIExperience::UpdateAward() {
  awardList.Show(awardGroup, ExperienceGameDataManager::Data().gameItems,
                 [](AwardItem& slot, const GameItemPtr& item) { slot.SetData(item); });
}

void UIExperience::Leave(const Callback<const Action&>& showNext) {
  UIExperience* screen = UIManager::GetBase<UIExperience>();
  // The exchange marks the screen as leaving and returns the earlier value, so a second call stops
  // here and cannot pay twice. Without a screen there is no flag to test and the exit goes on.
  if (screen && std::exchange(screen->isLeaving, true)) return;
  UISwitch::Close([showNext] {
    // A copy, so that the payout doesn't depend on what Reset leaves in the run's data.
    const GameItemList loot = ExperienceGameDataManager::Data().gameItems;
    ExperienceGameDataManager::Reset();
    ExperienceDataManager::SaveExitTime();
    showNext([loot] {
      // Only now that the map is gone: a move that was still under way would have set a node again.
      ExperienceManager::Instance().Clear();
      UISwitch::Open();
      DestroyPanels<UIExperience, UIExperienceBless, UIExperienceDramaShop, UIExperienceExit,
                    UIExperienceFail, UIExperienceFighting, UIExperiencePopup, UIExperienceRecover,
                    UIExperienceSkillPopup, UIExperienceSkill>();
      // Paid last, after the next screen is shown and the run's panels have been told to go.
      GameItemManager::AddGameItem(AwardSourceType::Experience, loot, true);
    });
  });
}

}  // namespace qingya
