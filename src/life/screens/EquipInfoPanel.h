#pragma once

#include <string>
#include <vector>

#include "data/records/EquipDataManager.h"
#include "framework/Panels.h"
#include "life/ItemCard.h"

namespace qingya {

class PropertyItem;

/// A card of the item popup: the stats and affixes of a piece of equipment, or the description of anything
/// else.
class EquipInfoPanel : public MonoBase {
 public:
  /// False, and the card stays as it was, when the item has lost its row.
  bool Init(const GameItemData& item);
  /// A text card.
  void UpdateUI(const ItemCard& card);
  /// Sets the arrows of the four stats against those of another card.
  void CompareWith(const EquipInfoPanel& worn);
  /// Shows the change of battle power; a piece of equipment is also marked as new.
  void SetBattler(const std::string& change);
  void SetShowClose(bool isShow) { close->SetActive(isShow); }

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ShowEquipment(const equip_Info& row, const GameItemData& piece);
  void UpdateUpDownShow(const EquipInfo& other);

  Ref<PropertyItem> hpPropertyItem, speedPropertyItem, attackPropertyItem, defensePropertyItem;
  std::vector<Ref<PropertyItem>> specialPropertyGroup;
  Ref<TextExt> name, level, quality, effectDes, effectTitle;
  Ref<PropertyItem> battleNum;
  Ref<ButtonExt> close;
  Ref<Image> icon, iconBg, typeIcon;
  Ref<Node> newEquip, equipInfo, effectInfo, mi;
  /// All zero on a text card.
  EquipInfo stats;
};

}  // namespace qingya
