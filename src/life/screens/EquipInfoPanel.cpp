/*
 * Fills one card of the item popup in up to two passes. `Init` turns the item into an `ItemCard`,
 * which `UpdateUI` lays out as text; for equipment, `ShowEquipment` then swaps the description for
 * stats and affixes. `stats` keeps the numbers for `CompareWith`, so both cards need their `Init`
 * before they are compared. `SetBattler` also comes after it, since `UpdateUI` hides the battle
 * number and the new mark.
 */
#include "life/screens/EquipInfoPanel.h"

#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"
#include "life/GameItemManager.h"
#include "life/screens/PropertyItem.h"
#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {
namespace {

constexpr int kAffixesOutsideSecretRealms = 2;

template <class Row>
std::string BracketedName(int id) {
  const Row* row = StaticData::GetInfo<Row>(id);
  // An id without a row gives an empty text, so the label goes blank instead of showing empty
  // brackets.
  return row ? "【" + row->Name + "】" : "";
}

}  // namespace

QINGYA_COMPONENT(EquipInfoPanel);

void EquipInfoPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, hpPropertyItem, speedPropertyItem, attackPropertyItem, defensePropertyItem,
              specialPropertyGroup, name, level, quality, effectDes, effectTitle, battleNum, close, icon,
              iconBg, typeIcon, newEquip, equipInfo, effectInfo, mi);
}

void EquipInfoPanel::OnCreate() {
  close->onClick.Add([] { UIManager::HideUI<UIEquipInfoPopup>(); });
}

bool EquipInfoPanel::Init(const GameItemData& item) {
  const std::optional<ItemCard> card = ItemCard::Of(item);
  if (!card) return false;
  UpdateUI(*card);
  // Builds on the early return above: an item without its row gets no card, so the row can be
  // dereferenced here.
  if (item.type == GameItemType::Equip) ShowEquipment(*StaticData::GetInfo<equip_Info>(item.id), item);
  return true;
}

void EquipInfoPanel::UpdateUI(const ItemCard& card) {
  name->SetText(card.name);
  level->SetText(card.level == 0 ? "【通用】" : BracketedName<LevelInfo_Info>(card.level));
  quality->SetText(BracketedName<EquipLevelInfo_Info>(card.quality));
  for (const Ref<TextExt>& label : {name, level, quality})
    label->SetColor(EquipDataManager::GetEquipQualityColor(card.quality));

  Loader().SetImageIcon(iconBg, GameItemManager::GetQualityBGImage(card.quality));
  icon->SetActive(!card.iconName.empty());
  Loader().SetImageIcon(icon, card.iconName);
  typeIcon->SetActive(!card.typeIconName.empty());
  Loader().SetImageIcon(typeIcon, card.typeIconName);

  effectTitle->SetText(card.effectTitle);
  effectDes->SetText(StringExtension::ToConversionSpace(card.des));
  effectInfo->SetActive(true);
  equipInfo->SetActive(false);
  battleNum->SetActive(false);
  newEquip->SetActive(false);
  // Drops the numbers of an earlier piece. `ShowEquipment` must therefore run after this method,
  // not before it.
  stats = {};
}

void EquipInfoPanel::ShowEquipment(const equip_Info& row, const GameItemData& piece) {
  effectInfo->SetActive(false);
  equipInfo->SetActive(true);
  stats = EquipDataManager::GetEquipInfo(row, piece.quality);
  hpPropertyItem->SetText(std::to_string(stats.hp));
  speedPropertyItem->SetText(std::to_string(stats.speed));
  attackPropertyItem->SetText(std::to_string(stats.attack));
  defensePropertyItem->SetText(std::to_string(stats.defense));
  // Compares the piece with itself, so each difference is 0 until `CompareWith` brings in another
  // card.
  UpdateUpDownShow(stats);

  const std::vector<AffixData> affixes =
      piece.equipData ? piece.equipData->affixDataList : std::vector<AffixData>{};
  const int affixCount = static_cast<int>(affixes.size());
  // Runs over the slots of the layout, not over the affixes. With four slots and two affixes,
  // slots 0 and 1 are filled and 2 and 3 hidden; an affix beyond the last slot is not shown.
  for (int i = 0; i < std::ssize(specialPropertyGroup); ++i) {
    specialPropertyGroup[i]->SetActive(i < affixCount);
    if (i >= affixCount) continue;
    const BattleAffixType type = affixes[i].type;
    const float rate =
        EquipDataManager::GetAttackAffixEffectValue(type, piece.quality, row.AffixGj, row.AffixKx, i);
    specialPropertyGroup[i]->SetText(FloatExtension::ToPercentage(rate), EquipDataManager::ToAffixName(type),
                                     EquipDataManager::ToAffixDes(type));
  }
  // Two affixes leave the mark off, three turn it on.
  mi->SetActive(affixCount > kAffixesOutsideSecretRealms);
}

void EquipInfoPanel::CompareWith(const EquipInfoPanel& worn) { UpdateUpDownShow(worn.stats); }

void EquipInfoPanel::UpdateUpDownShow(const EquipInfo& other) {
  // A positive difference means this card has more: 120 hp here against 100 there gives 20.
  hpPropertyItem->UpdateUpDownShow(stats.hp - other.hp, false);
  speedPropertyItem->UpdateUpDownShow(stats.speed - other.speed, false);
  attackPropertyItem->UpdateUpDownShow(stats.attack - other.attack, false);
  defensePropertyItem->UpdateUpDownShow(stats.defense - other.defense, false);
}

void EquipInfoPanel::SetBattler(const std::string& change) {
  battleNum->SetActive(true);
  battleNum->SetText(change);
  // Only the direction is passed on, read from the sign in the text: "+35" gives 1, "-35" gives
  // -1, and a text without a sign gives 0.
  battleNum->UpdateUpDownShow(change.starts_with('+') ? 1 : change.starts_with('-') ? -1 : 0, false);
  // `equipInfo` is on only after `ShowEquipment`, so it serves as the test for a piece of
  // equipment.
  newEquip->SetActive(equipInfo->IsActive());
}

}  // namespace qingya
