/*
 * Draws one talent card and handles its purchase and switching. SetData binds a talent and resets
 * the card's look, and UpdateUI derives the look from the talent's bought and switched-on states.
 * Taps on a locked card go to the owner's action if there is one; taps on a bought card switch the
 * talent and redraw.
 */
#include "growth/screens/UITalentItem.h"

#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"
#include "framework/StringExtension.h"
#include "growth/Talents.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kSelectedScale = 1.05f;
constexpr float kSelectSeconds = 0.15f;

}  // namespace

QINGYA_COMPONENT(UITalentItem);

bool UITalentItem::Buy(const m_fate_Info& talent, const char* sound) {
  if (!Talents::Buy(talent)) {
    UIManager::ShowAsynPopUp<UIGetSuolPopup>();
    return false;
  }
  AudioManager::Play(sound);
  return true;
}

void UITalentItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, icon, des, click, lockImage, lockBg, select, activate, unactivated, bgBreak);
}

void UITalentItem::OnCreate() { click->onClick.Add(Bind(this, &UITalentItem::Click)); }

void UITalentItem::SetData(const m_fate_Info* talent) {
  info = talent;
  // An empty card is hidden and leaves early, since UpdateUI needs a talent.
  SetActive(info != nullptr);
  if (!info) return;
  if (icon->SpriteName() != info->icon) Loader().SetImageIcon(icon, info->icon);
  des->SetText(StringExtension::Format(info->Des1, info->Param0, info->Param1, info->Param2));
  // A card may be given new data while still enlarged from an earlier selection.
  UnSelect();
  UpdateUI();
}

// A card without a talent counts as not locked, so a search for something to buy passes over it.
bool UITalentItem::IsLocked() const { return info && !Talents::IsBought(*info); }

void UITalentItem::UpdateUI() {
  const bool isLocked = IsLocked();
  const bool isOn = Talents::IsSwitchedOn(*info);
  lockImage->SetActive(isLocked);
  lockBg->SetActive(isLocked);
  activate->SetActive(isOn);
  // A bought talent that is switched off gets its own look, so an unlocked card shows either this
  // pair or the active mark.
  unactivated->SetActive(!isOn && !isLocked);
  bgBreak->SetActive(!isOn && !isLocked);
}

void UITalentItem::Select() {
  select->SetActive(true);
  Tweens::Scale(this, kSelectedScale, kSelectSeconds);
}

void UITalentItem::UnSelect() {
  select->SetActive(false);
  // A scale still running would enlarge the card again after the reset below.
  Tweens::Kill(this);
  GetNode().SetScale(1);
}

void UITalentItem::Click() {
  if (IsLocked())
    return clickAction ? clickAction(*this) : UIManager::ShowMessage("该天赋未解锁，请点击下方按钮解锁！");
  if (Talents::IsSwitchedOn(*info)) {
    TalentDataManager::UnactivatedTalent(info->ID);
  } else {
    TalentDataManager::ActivateTalent(info->ID);
    ShowActivation();
  }
  UpdateUI();
}

void UITalentItem::ShowActivation() {
  // The effect is loaded on the first activation and kept for later ones.
  if (effect) return effect->SetActive(true);
  Loader().LoadObject("talentIconEffect", icon, [this](Node& instance) { effect = instance; });
}

}  // namespace qingya
