#include "life/screens/UIRoleProperty.h"

#include <fmt/format.h>

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "framework/FloatExtension.h"
#include "growth/screens/FateShowItem.h"
#include "growth/screens/UIDetailProperty.h"

namespace qingya {

QINGYA_COMPONENT(UIPropertySkillItem);
QINGYA_COMPONENT(UIRoleProperty);

void UIPropertySkillItem::SetBG(int level) {
  const auto* frames = StaticData::GetInfo<EquipLevelInfo_Info>(level);
  if (!frames) return;
  const bool isMainSkill = info && info->type != GameItemType::Skill;
  Loader().SetImageIcon(bg, isMainSkill ? frames->MainSkillImage : frames->SkillBGImage);
}

void UIRoleProperty::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, role, expProgressImage, roleLevel, realmText, levelText, expProgressText, charm, character,
              fightingText, age, hp, defense, attack, speed, crit, stun, batter, vampire, dodge, beatBack,
              moreBtn, close, close2, fateGroup, equipGroup, skillGroup, mainSkillItem);
  in.Find("weapon", weapon.picture);
  in.Find("magicCircle", magicCircle.picture);
  in.Find("dhama", dhama.picture);
}

void UIRoleProperty::OnCreate() {
  close->onClick.Add(Bind(this, &UIRoleProperty::Hide));
  close2->onClick.Add(Bind(this, &UIRoleProperty::Hide));
  moreBtn->onClick.Add([] { UIManager::ShowAsynPopUp<UIDetailProperty>(); });
}

void UIRoleProperty::Show() {
  UIBase::Show();
  UpdateLevel();
  UpdateStats();
  UpdatePerson();
  UpdateSlots();
  FateShowItem::ShowOwned(fateGroup);
  for (Floater* floater : {&weapon, &magicCircle, &dhama}) UpdateFloater(*floater);
  UpdateRole();
}

void UIRoleProperty::Hide() {
  for (const Floater* floater : {&weapon, &magicCircle, &dhama}) floater->loop.Pause();
  UIBase::Hide();
}

void UIRoleProperty::UpdateLevel() {
  const GameData& data = GameDataManager::Data();
  const auto* level = FindSavedRow<EXP_Info>(data.roleLevel);
  if (!level) return;
  realmText->SetText(level->GradeName);
  levelText->SetText("[" + level->Stage + "]");
  Loader().SetImageIcon(roleLevel, level->Image);
  expProgressImage->SetFillAmount(static_cast<float>(data.roleExp) / level->UpperLimit);
  expProgressText->SetText(fmt::format("{}/{}", data.roleExp, level->UpperLimit));
}

void UIRoleProperty::UpdateStats() {
  using FloatExtension::ToPercentage;
  const BattleInfo stats = GameDataManager::GetRoleBattleInfo();
  hp->SetText(stats.hp);
  defense->SetText(stats.defense);
  attack->SetText(stats.attack);
  speed->SetText(stats.speed);
  crit->SetText(ToPercentage(stats.crit));
  stun->SetText(ToPercentage(stats.stun));
  batter->SetText(ToPercentage(stats.combo));
  vampire->SetText(ToPercentage(stats.suck));
  dodge->SetText(ToPercentage(stats.dodge));
  beatBack->SetText(ToPercentage(stats.fightBack));
  fightingText->SetText(FloatExtension::ToInt32(GameDataManager::GetBattlePower()));
}

void UIRoleProperty::UpdatePerson() {
  const GameData& data = GameDataManager::Data();
  age->SetText(fmt::format("{}岁", data.age));
  if (const auto* nature = FindSavedRow<face_2_Info>(data.characterId)) {
    character->SetText(nature->Stage);
    TierBadge::Tint(*character, nature->Type);
  }
  if (const auto* looks = FindSavedRow<face_1_Info>(data.looks)) {
    charm->SetText(looks->Stage);
    TierBadge::Tint(*charm, looks->ID);
  }
}

void UIRoleProperty::UpdateSlots() {
  for (std::size_t i = 0; i < equipGroup.size(); ++i)
    equipGroup[i]->SetData(GameDataManager::GetEquip(static_cast<EquipType>(i)));
  for (std::size_t i = 0; i < skillGroup.size(); ++i)
    skillGroup[i]->SetData(GameDataManager::GetSkill(static_cast<SkillPartType>(i)));
  if (const int mainSkill = GameDataManager::Data().skillData.mainSkill; mainSkill != 0) {
    mainSkillItem->SetData(MakeGameItem({.id = mainSkill, .type = GameItemType::MainSkill}));
  }
}

void UIRoleProperty::UpdateFloater(Floater& floater) {
  const GameItemPtr piece = GameDataManager::GetEquip(floater.slot);
  const auto* row = piece ? FindSavedRow<equip_Info>(piece->id) : nullptr;
  floater.picture->SetActive(row != nullptr);
  if (!row) return;
  Loader().SetImageIcon(floater.picture, row->ShineIcon);
  if (floater.loop.IsActive()) return floater.loop.Play();
  const float top = floater.picture->GetNode().Position().y + floater.rise;
  floater.loop = Tweens::MoveY(floater.picture, top, floater.seconds)
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UIRoleProperty::UpdateRole() {
  if (std::exchange(hasFigure, true)) return;
  const skin_Info* skin = KnapsackDataManager::GetSkinInfo();
  Loader().LoadObject(skin ? skin->Sit : "sit", role, Callback<Node&>());
}

}  // namespace qingya
