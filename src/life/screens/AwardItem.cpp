/*
 * Shows one item as an icon with optional background, count, name and button. SetData is the entry
 * point: it stores the item, clears what the last one left, and lets ShowKind pick the table that
 * matches the item's type and fill in look and prices. A null item goes to Empty instead, so a
 * cell can be reused for item after item. The stored item also answers clicks.
 */
#include "life/screens/AwardItem.h"

#include "data/records/EquipDataManager.h"
#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/RealmRows.h"
#include "life/GameItemManager.h"
#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {

QINGYA_COMPONENT(AwardItem);

void AwardItem::Load(LayoutReader& in) {
  // The icon is the one required part and is used without a check. The others may be missing from
  // a layout, so each use of them must test for null first.
  QINGYA_FIND(in, icon);
  in.FindOptional("bg", bg);
  in.FindOptional("count", count);
  in.FindOptional("name", name);
  in.FindOptional("icon_Btn", icon_Btn);
}

void AwardItem::OnCreate() {
  if (icon_Btn) icon_Btn->onClick.Add(Bind(this, &AwardItem::Click));
}

void AwardItem::Click() {
  // An empty cell can still be clicked, but it has nothing to show.
  if (info) ShowInfo();
}

void AwardItem::ShowInfo() { UIEquipInfoPopup::View(info, true, true); }

void AwardItem::SetData(GameItemPtr data) {
  info = std::move(data);
  if (!info) return Empty();
  // Cleared before ShowKind because most kinds never set a count. Without this, a sword shown
  // after a pile of stones would keep their number.
  if (count) count->SetActive(false);
  if (name) name->SetText("");
  ShowKind();
  // Undoes what Empty may have hidden when the cell was last used; the same goes for the name
  // below.
  icon->SetActive(true);
  SetName(true);
}

// Currencies have a fixed look and need no row. The other kinds look up their row by id, and if it
// is not found they set no look and no prices.
void AwardItem::ShowKind() {
  switch (info->type) {
    case GameItemType::Currency_Atma:
      ShowLook(GameItemManager::kAtmaIcon, GameItemManager::kAtmaQuality, "魂晶");
      SetCount(info->count);
      break;
    case GameItemType::Currency_FairyStone:
      ShowLook(GameItemManager::kFairyStoneIcon, GameItemManager::kFairyStoneQuality, "灵石");
      SetCount(info->count);
      break;
    case GameItemType::Equip:
      if (const auto* row = FindSavedRow<equip_Info>(info->id)) {
        // Quality belongs to the single piece of equipment, not to its row, so both the background
        // and the price use the item's own value. Props and skills take theirs from the row.
        ShowLook(row->Icon, info->quality, row->Name);
        SetPrices(EquipDataManager::GetEquipPrice(*row, info->quality), row->Price7);
        // Called last, once look and prices are in place; the prop, skill and benediction branches
        // keep the same order.
        Equip();
      }
      break;
    case GameItemType::Prop:
      // A single prop shows no number, while currencies show theirs even at 1.
      if (info->count > 1) SetCount(info->count);
      if (const auto* row = FindSavedRow<prop_Info>(info->id)) {
        ShowLook(row->Icon, row->Quality, row->Name);
        SetPrices(row->BuyPrice, row->BuyPrice2);
        Prop();
      }
      break;
    case GameItemType::Skill:
      if (const auto* row = FindSavedRow<skill_Info>(info->id)) {
        ShowLook(row->Icon, row->Quality, row->Name);
        SetPrices(row->Price, row->Price2);
        Skill();
      }
      break;
    case GameItemType::Skin:
      if (const auto* row = FindSavedRow<skin_Info>(info->id)) ShowLook(row->Icon, row->Quality, row->Name);
      break;
    case GameItemType::MainSkill:
      if (const auto* row = FindSavedRow<role_skill_Info>(info->id)) {
        // This row's stage takes the place of a quality in choosing the background, as Type does
        // for a benediction.
        ShowLook(row->Icon, row->SkillStage, row->SkillName);
      }
      break;
    case GameItemType::Benediction:
      if (const auto* row = FindSavedRow<fate_mj_Info>(info->id)) {
        ShowLook(row->Icon, row->Type, row->Name);
        SetPrices(row->Price, row->Price2);
        Benediction();
      }
      break;
    case GameItemType::SpecialBless:
      if (const auto* row = FindSavedRow<skill_mj_Info>(info->id)) {
        ShowLook(row->Icon, row->Quality, row->Name);
        SetPrices(row->Price, row->Price2);
      }
      break;
  }
}

void AwardItem::ShowLook(const std::string& iconName, int quality, const std::string& itemName) {
  SetIcon(iconName);
  SetBG(quality);
  if (name) name->SetText(itemName);
}

void AwardItem::SetPrices(int fairyStones, int soulCrystals) {
  SetPrice(fairyStones);
  SetSoulPrice(soulCrystals);
}

// Hides the parts but keeps the background at level 1, so the cell still shows as an empty slot.
// The old name text stays until the next SetData.
void AwardItem::Empty() {
  icon->SetActive(false);
  SetName(false);
  if (count) count->SetActive(false);
  SetBG(1);
}

void AwardItem::SetIcon(const std::string& iconName) { Loader().SetImageIcon(icon, iconName); }

void AwardItem::SetCount(int num) {
  if (!count) return;
  count->SetActive(true);
  count->SetText(num);
}

void AwardItem::SetName(bool isShow) {
  // Switches the parent node, so that whatever surrounds the text disappears with it. The name
  // must therefore have a parent in the layout that holds nothing else needed.
  if (name) name->GetNode().Parent()->SetActive(isShow);
}

void AwardItem::SetBG(int level) {
  if (bg) Loader().SetImageIcon(bg, GameItemManager::GetQualityBGImage(level));
}

}  // namespace qingya
