/*
 * Offers a random set of factions, one to a card, and stores the chosen one's ID for the run. Each
 * card keeps the row it shows and hands it back through itemAction, which the screen points at
 * SelectItem. A refresh draws a whole new set once its video callback runs.
 */
#include "realm/screens/UIExperienceSkill.h"

#include "data/records/ExperienceData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/StringExtension.h"
#include "life/screens/UIRoleProperty.h"
#include "platform/SDKManager.h"
#include "realm/RealmDraws.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceSkillItem);
QINGYA_COMPONENT(UIExperienceSkill);

void UIExperienceSkillItem::Load(LayoutReader& in) { QINGYA_FIND(in, bg, iconBG, icon, des, name, select); }

void UIExperienceSkillItem::OnCreate() {
  // Reads info at the time of the tap, so a card that has been refilled reports its new faction.
  // UpdateUI must have run before.
  select->onClick.Add(Bind(this, [this] { itemAction(*info); }));
}

void UIExperienceSkillItem::UpdateUI(const faction_mj_Info& faction) {
  // Only the address is kept, so the row has to outlive its use by the card.
  info = &faction;
  name->SetText(fmt::format("【{}】", faction.Name));
  des->SetText(StringExtension::ToUnescape(faction.Des));
  Loader().SetImageIcon(icon, faction.Icon);
  // A quality without a row leaves both backgrounds as they were.
  if (const auto* look = StaticData::GetInfo<EquipLevelInfo_Info>(faction.Quality)) {
    Loader().SetImageIcon(bg, look->RoleSkillBg);
    Loader().SetImageIcon(iconBG, look->SkillBGImage);
  }
}

void UIExperienceSkill::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, itemGroup, refresh, property);
}

void UIExperienceSkill::OnCreate() {
  for (const auto& card : itemGroup) card->itemAction = Bind(this, &UIExperienceSkill::SelectItem);
  refresh->onClick.Add(Bind(this, &UIExperienceSkill::RefreshClick));
  property->onClick.Add([] { UIManager::ShowAsynPopUp<UIRoleProperty>(); });
}

void UIExperienceSkill::RefreshItem() {
  // Asks for one faction per card; if fewer come back, the surplus cards are hidden.
  const auto factions = RandomFactions(static_cast<int>(itemGroup.size()));
  for (std::size_t i = 0; i < itemGroup.size(); ++i) {
    itemGroup[i]->SetActive(i < factions.size());
    if (i < factions.size()) itemGroup[i]->UpdateUI(*factions[i]);
  }
  // With nothing to choose from, the screen closes without setting a faction.
  if (factions.empty()) Hide();
}

void UIExperienceSkill::RefreshClick() {
  SDKManager::ShowVideo(VideoType::secret_sect_refresh, Bind(this, &UIExperienceSkill::RefreshItem));
}

void UIExperienceSkill::SelectItem(const faction_mj_Info& faction) {
  ExperienceGameDataManager::SetSkillType(faction.ID);
  Hide();
}

}  // namespace qingya
