/*
 * Fills a skill slot from either kind of skill row and keeps in `showInfo` the action that opens
 * the matching card. The button reads `showInfo` at each tap, so a later `SetData` changes the
 * card without binding again.
 */
#include "battle/screens/UIBattleSkillItem.h"

#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {
namespace {

template <class Row>
Action CardOf(const Row& row) {
  // The row is captured by reference and read only when the card opens, so `SetData` must be given
  // a row that outlives the slot.
  return [&row] {
    UIManager::ShowAsynPopUp<UIEquipInfoPopup>([&row](UIEquipInfoPopup& card) { card.Init(row); });
  };
}

}  // namespace

QINGYA_COMPONENT(UIBattleSkillItem);

void UIBattleSkillItem::Load(LayoutReader& in) { QINGYA_FIND(in, icon, bg, icon_Btn, name, filled, vacant); }

void UIBattleSkillItem::OnCreate() {
  icon_Btn->onClick.Add(Bind(this, [this] { showInfo(); }));
}

void UIBattleSkillItem::SetData(const skill_Info& row) {
  Fill(row.Name, row.Icon);
  const auto* look = StaticData::GetInfo<EquipLevelInfo_Info>(row.Quality);
  if (look) Loader().SetImageIcon(bg, look->SkillBGImage);
  showInfo = CardOf(row);
}

void UIBattleSkillItem::SetData(const role_skill_Info& row) {
  Fill(row.SkillName, row.Icon);
  const auto* look = StaticData::GetInfo<EquipLevelInfo_Info>(row.SkillStage);
  if (look) Loader().SetImageIcon(bg, look->MainSkillImage);
  showInfo = CardOf(row);
}

void UIBattleSkillItem::Fill(const std::string& skillName, const std::string& iconKey) {
  vacant->SetActive(false);
  filled->SetActive(true);
  name->SetText(skillName);
  Loader().SetImageIcon(icon, iconKey);
}

}  // namespace qingya
