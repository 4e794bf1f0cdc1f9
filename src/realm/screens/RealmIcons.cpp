/*
 * Shows buffs, affixes, blessings, skills and possible loot as small icons, with pictures taken
 * mostly from static table rows. The update methods store what a tap needs and request the images,
 * and the click handlers open an information card from the stored item or row. A missing row leads
 * to an empty icon name or leaves the widget as it was, depending on the method.
 */
#include "realm/screens/RealmIcons.h"

#include <cmath>

#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "life/GameItemManager.h"
#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {
namespace {

/// In the order of `BattleAffixType`; the resistances have none.
constexpr const char* kAffixIcons[] = {"", "lle_b", "lle_y", "lle_l", "lle_x", "lle_s2", "lle_f"};

// Row must have an Icon field, and Key must be the type by which that table is looked up. An
// unknown id gives an empty name.
template <class Row, class Key>
std::string IconOf(const Key& id) {
  const Row* row = StaticData::GetInfo<Row>(id);
  return row ? row->Icon : std::string();
}

}  // namespace

QINGYA_COMPONENT(UIExpBuffItem);
QINGYA_COMPONENT(UIExpFateItem);
QINGYA_COMPONENT(ExpAwardItem);
QINGYA_COMPONENT(ExperienceAwardItem);

std::string FactionIcon(const std::string& factionId) {
  return factionId.empty() ? std::string() : IconOf<faction_mj_Info>(factionId);
}

void UIExpBuffItem::Load(LayoutReader& in) { QINGYA_FIND(in, num, icon); }

void UIExpBuffItem::UpdateInfo(ExperienceBuff buff, float value) {
  // Values between -1 and 1 are treated as fractions and shown as percentages, so 0.15 is a
  // percentage while 1 and 20 are plain numbers. The format drops trailing zeros, so 1.50 reads
  // 1.5.
  num->SetText(std::abs(value) < 1 ? FloatExtension::ToPercentage(value) : fmt::format("{:.7g}", value));
  Loader().SetImageIcon(icon, IconOf<buff_info_mj_Info>(static_cast<int>(buff)));
}

void UIExpBuffItem::UpdateInfo(BattleAffixType affix) {
  const auto index = static_cast<std::size_t>(affix);
  // An affix past the end of the table, such as index 7, keeps the previous picture. The cast to
  // an unsigned type makes a negative value fail the same test. The number is not touched in this
  // overload.
  if (index < std::size(kAffixIcons)) Loader().SetImageIcon(icon, kAffixIcons[index]);
}

void UIExpFateItem::Load(LayoutReader& in) { QINGYA_FIND(in, icon, di, icon_btn); }

void UIExpFateItem::OnCreate() { icon_btn->onClick.Add(Bind(this, &UIExpFateItem::Click)); }

void UIExpFateItem::UpdateInfo(const GameItemPtr& blessing) {
  // The blessing is dereferenced here, so it must not be null.
  ShowItem(blessing, IconOf<fate_mj_Info>(blessing->id));
}

void UIExpFateItem::UpdateInfo(const skill_mj_Info& skill) {
  ShowItem(GameItemManager::ToGameItemData(skill), skill.Icon);
}

// Both kinds of content end up here as a game item, so Click needs no distinction. The background
// follows the quality and stays unchanged when that quality has no row.
void UIExpFateItem::ShowItem(GameItemPtr item, const std::string& iconName) {
  info = std::move(item);
  Loader().SetImageIcon(icon, iconName);
  if (const auto* look = StaticData::GetInfo<EquipLevelInfo_Info>(info->quality)) {
    Loader().SetImageIcon(di, look->MjSkillBg);
  }
}

void UIExpFateItem::Click() {
  // Nothing is stored until the first update, so an earlier tap does nothing.
  if (info) UIEquipInfoPopup::View(info, true, false);
}

void ExpAwardItem::ShowInfo() { UIEquipInfoPopup::View(info, true, true); }

void ExperienceAwardItem::Load(LayoutReader& in) { QINGYA_FIND(in, bg, icon, name, icon_Btn); }

void ExperienceAwardItem::OnCreate() { icon_Btn->onClick.Add(Bind(this, &ExperienceAwardItem::ShowInfo)); }

// The row is kept by pointer, not copied, so it must stay in place for as long as the card can be
// tapped.
void ExperienceAwardItem::Init(const std::string& key) {
  const auto* row = StaticData::GetInfo<prop_mj_Info>(key);
  if (!row) return;
  mjInfo = row;
  Loader().SetImageIcon(bg, GameItemManager::GetQualityBGImage(row->Quality));
  Loader().SetImageIcon(icon, row->Icon);
  name->SetText(row->Name);
}

void ExperienceAwardItem::ShowInfo() {
  if (!mjInfo) return;
  // Captures the row rather than this card, so the popup can be filled later without the card.
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>([row = mjInfo](UIEquipInfoPopup& card) { card.Init(*row); });
}

}  // namespace qingya
