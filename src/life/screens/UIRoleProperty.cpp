/*
 * Fills the character sheet from the records of the current life. `Show` reads everything anew
 * each time: the battle stats, the person, the equipment and skill slots, and the fates. Slots get
 * their place from their index, so the order of the groups in the layout must match the enums.
 */
#include "life/screens/UIRoleProperty.h"

#include <fmt/format.h>

#include "data/records/GameData.h"
#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "growth/screens/FateShowItem.h"
#include "growth/screens/UIDetailProperty.h"

namespace qingya {

QINGYA_COMPONENT(UIPropertySkillItem);
QINGYA_COMPONENT(UIRoleProperty);

// Anything other than a plain `Skill` takes the main skill's frame; a slot without an item takes
// the plain one. A level without a row leaves the background as it was.
void UIPropertySkillItem::SetBG(int level) {
  const auto* frames = StaticData::GetInfo<EquipLevelInfo_Info>(level);
  if (!frames) return;
  const bool isMainSkill = info && info->type != GameItemType::Skill;
  Loader().SetImageIcon(bg, isMainSkill ? frames->MainSkillImage : frames->SkillBGImage);
}

void UIRoleProperty::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, charm, character, age, moreBtn, close, close2, fateGroup, equipGroup, skillGroup,
              mainSkillItem);
  battleStats.Load(in);
}

void UIRoleProperty::OnCreate() {
  close->onClick.Add(Bind(this, &UIRoleProperty::Hide));
  close2->onClick.Add(Bind(this, &UIRoleProperty::Hide));
  moreBtn->onClick.Add([] { UIManager::ShowAsynPopUp<UIDetailProperty>(); });
}

void UIRoleProperty::Show() {
  UIBase::Show();
  battleStats.Show(GameDataManager::GetRoleBattleInfo());
  UpdatePerson();
  UpdateSlots();
  FateShowItem::ShowOwned(fateGroup);
}

void UIRoleProperty::UpdatePerson() {
  const GameData& data = GameDataManager::Data();
  age->SetText(fmt::format("{}岁", data.age));
  // Without a saved row the label keeps its former text and tint. The tier comes from `Type` for
  // the character but from `ID` for the looks.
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
  // The index is cast to the enum: slot 0 shows the `EquipType` of value 0, and so on.
  for (std::size_t i = 0; i < equipGroup.size(); ++i)
    equipGroup[i]->SetData(GameDataManager::GetEquip(static_cast<EquipType>(i)));
  for (std::size_t i = 0; i < skillGroup.size(); ++i)
    skillGroup[i]->SetData(GameDataManager::GetSkill(static_cast<SkillPartType>(i)));
  // An id of 0 means that no main skill is set, and the slot is then left untouched.
  if (const int mainSkill = GameDataManager::Data().skillData.mainSkill; mainSkill != 0) {
    mainSkillItem->SetData(MakeGameItem({.id = mainSkill, .type = GameItemType::MainSkill}));
  }
}

}  // namespace qingya
