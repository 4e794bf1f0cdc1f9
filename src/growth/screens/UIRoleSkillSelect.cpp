/*
 * Offers main skills dealt from a deck and makes the tapped one the character's own. Show builds
 * the deck for a quality and resets the state of the pick, Refresh deals from it, and Promote
 * changes its odds before dealing again. Taking a card and waiving both lead back to the life
 * screen. The deck does not exist before Show, which is why Refresh and UpdateProbability test for
 * it, while Promote relies on Show having run.
 */
#include "growth/screens/UIRoleSkillSelect.h"

#include <array>

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kBannerDelay = 0.25f;

// Null when the stored ID matches no row, which the callers treat as having no main skill.
const role_skill_Info* CurrentSkill() {
  return StaticData::GetInfo<role_skill_Info>(GameDataManager::Data().skillData.mainSkill);
}

const EquipLevelInfo_Info* StageOf(const role_skill_Info& skill) {
  return StaticData::GetInfo<EquipLevelInfo_Info>(skill.SkillStage);
}

}  // namespace

QINGYA_COMPONENT(UIRoleSkillSelectItem);
QINGYA_COMPONENT(UIRoleSkillSelect);

void UIRoleSkillSelectItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, bg, iconBG, icon, name, des, level, select);
}

void UIRoleSkillSelectItem::OnCreate() { select->onClick.Add(Bind(this, &UIRoleSkillSelectItem::Select)); }

void UIRoleSkillSelectItem::SetData(const role_skill_Info& skill) {
  // Select reads the ID from here, so a card must have been given data before it can be tapped.
  info = &skill;
  des->SetText(StringExtension::WithPercentages(skill.Des, skill.Params()));
  name->SetText(skill.SkillName);
  const auto* realm = StaticData::GetInfo<LevelInfo_Info>(skill.Level);
  // A level without a row leaves the label blank, which also clears the text of the previous hand.
  level->SetText(realm ? fmt::format("【{}境】", realm->Name) : "");
  Loader().SetImageIcon(icon, skill.Icon);
  if (const EquipLevelInfo_Info* stage = StageOf(skill)) {
    Loader().SetImageIcon(bg, stage->RoleSkillBg);
    Loader().SetImageIcon(iconBG, stage->MainSkillImage);
  }
}

void UIRoleSkillSelectItem::Select() {
  UIManager::ShowAsyn<UIGame>();
  GameDataManager::SetMainSkill(info->ID);
}

void UIRoleSkillSelect::Load(LayoutReader& in) {
  QINGYA_FIND(in, panel, name, promoteText, skillName, quality2, quality3, quality4, quality5, quality6);
  QINGYA_FIND(in, levelIcon, oldIcon, oldIconBG, promote, refresh, freeRefresh, waive, oldIcon_Btn);
  QINGYA_FIND(in, itemGroup, succeed);
}

void UIRoleSkillSelect::OnCreate() {
  promote->onClick.Add(Bind(this, &UIRoleSkillSelect::Promote));
  refresh->onClick.Add(Bind(this, &UIRoleSkillSelect::RefreshSkill));
  freeRefresh->onClick.Add(Bind(this, &UIRoleSkillSelect::RefreshSkill));
  waive->onClick.Add(&UIRoleSkillSelect::Waive);
  oldIcon_Btn->onClick.Add(&UIRoleSkillSelect::ShowOldInfo);
}

void UIRoleSkillSelect::Show(int quality) {
  // The screen can be shown for one pick after another, so the free redraw, the deck, the banner
  // and the promote button are all set back here.
  freeCount = 1;
  UpdateFreeRefresh();
  panel->SetActive(true);
  // Replaces the former deck together with any promotion made on it. It has to precede Refresh and
  // UpdateProbability, which do nothing without a deck.
  deck.emplace(quality);
  Refresh();
  if (const dujie2_Info* odds = deck->Odds()) {
    name->SetText(odds->Text);
    Loader().SetImageIcon(levelIcon, odds->BreakthroughT);
  }
  UpdateProbability();
  AudioManager::ChangeBGM("thunder_w");
  // Hidden until ShowBanner reveals it a quarter of a second later.
  succeed->SetActive(false);
  After(kBannerDelay, Bind(this, &UIRoleSkillSelect::ShowBanner));
  promote->SetInteractable(true);
  promoteText->SetText("提升品质");
  ShowOldSkill();
}

void UIRoleSkillSelect::Refresh() {
  if (!deck) return;
  const auto hand = deck->Deal(static_cast<int>(itemGroup.size()));
  for (std::size_t card = 0; card < itemGroup.size(); ++card) {
    // A hand may be shorter than the row of cards. With three cards and a hand of two, the third
    // is switched off and does not keep its old skill.
    itemGroup[card]->SetActive(card < hand.size());
    if (card < hand.size()) itemGroup[card]->SetData(*hand[card]);
  }
}

void UIRoleSkillSelect::RefreshSkill() {
  // Both refresh buttons arrive here, and the free redraw is used first whichever was tapped. The
  // first tap deals at once and takes freeCount from 1 to 0, which hides the free button. Later
  // taps deal from the video's callback and leave the count at 0.
  if (freeCount <= 0) {
    return SDKManager::ShowVideo(VideoType::break_refresh, Bind(this, &UIRoleSkillSelect::Refresh));
  }
  Refresh();
  --freeCount;
  UpdateFreeRefresh();
}

void UIRoleSkillSelect::Promote() {
  // The odds, the button and the hand stay as they are until the video calls back.
  SDKManager::ShowVideo(VideoType::break_improve, Bind(this, [this] {
                          deck->Promote();
                          UpdateProbability();
                          // Allows one promotion per pick; Show enables the button again.
                          promote->SetInteractable(false);
                          // The cards on the table were drawn with the old odds, so a new hand is
                          // dealt.
                          Refresh();
                          promoteText->SetText("已提升");
                        }));
}

void UIRoleSkillSelect::UpdateFreeRefresh() { freeRefresh->SetActive(freeCount > 0); }

void UIRoleSkillSelect::UpdateProbability() {
  if (!deck) return;
  // The first label belongs to quality 2, so weight i is shown in the label of quality i + 2.
  // Weights must hold no more than five entries, because the loop runs over them and not over the
  // labels.
  const std::array labels{quality2, quality3, quality4, quality5, quality6};
  const std::vector<float> weights = deck->Weights();
  for (std::size_t stage = 0; stage < weights.size(); ++stage) {
    labels[stage]->SetText(FloatExtension::ToPercentage(weights[stage]));
  }
}

void UIRoleSkillSelect::ShowBanner() {
  succeed->SetActive(true);
  // The first animation plays once, and the second is queued behind it and loops.
  succeed->SetAnimation("chuxian", false);
  succeed->AddAnimation("daiji", true);
}

void UIRoleSkillSelect::ShowOldSkill() {
  const role_skill_Info* skill = CurrentSkill();
  // Switching the parent node takes everything grouped under it along, not just the icon's
  // background.
  oldIconBG->GetNode().Parent()->SetActive(skill != nullptr);
  if (!skill) return;
  skillName->SetText(skill->SkillName);
  Loader().SetImageIcon(oldIcon, skill->Icon);
  if (const EquipLevelInfo_Info* stage = StageOf(*skill))
    Loader().SetImageIcon(oldIconBG, stage->MainSkillImage);
}

void UIRoleSkillSelect::ShowOldInfo() {
  const role_skill_Info* skill = CurrentSkill();
  if (!skill) return;
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>([skill](UIEquipInfoPopup& popup) { popup.Init(*skill); });
}

void UIRoleSkillSelect::Waive() { UIManager::ShowAsyn<UIGame>(); }

}  // namespace qingya
