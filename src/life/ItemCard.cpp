/*
 * Fills a detail card for an item or for a sheet row. A `GameItemData` carries its type and id, so
 * `Of` picks the sheet by type, looks up the row and hands it to a helper or a row overload.
 * Descriptions are templates in the rows, filled in with the row's parameters. A row that cannot
 * be found ends in an empty result.
 */
#include "life/ItemCard.h"

#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RealmRows.h"
#include "framework/StringExtension.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

using StringExtension::Format;
using StringExtension::ToPercentage;
using StringExtension::WithPercentages;

ItemCard CurrencyCard(const std::string& name, int quality, const std::string& icon, int count) {
  // The values are positional and must follow the field order of `ItemCard`. Level 0 stands for
  // all realms. With the name 灵石 and a count of 500 the last line reads 【500灵石】.
  return {name,       quality,
          0,          icon,
          "道具描述", fmt::format("修真界最常用的{0}货币，可以购买各类资源。\n【{1}{0}】", name, count)};
}

ItemCard SkillCard(const TriggeredSkillRow& row, const std::string& effectTitle) {
  return {row.Name, row.Quality, row.Level, row.Icon, effectTitle, WithPercentages(row.Des1, row.Params())};
}

ItemCard PropCard(const prop_Info& row) {
  // The first two parameters are shown as percentages, the third goes in as it stands.
  const std::string des =
      Format(row.Des, ToPercentage(row.EffectParam1), ToPercentage(row.EffectParam2), row.EffectParam3);
  return {row.Name, row.Quality, row.Level, row.Icon, "道具效果", des};
}

ItemCard BlessingCard(const fate_mj_Info& row, const std::optional<BlessData>& bless) {
  // The faction belongs to the item and not to the row. Without bless data, a type or a faction
  // row, the badge name stays empty.
  const auto* faction =
      bless && !bless->type.empty() ? StaticData::GetInfo<faction_mj_Info>(bless->type) : nullptr;
  const std::string des = WithPercentages(row.Des1, {row.Param0, row.Param1, row.Param2, row.Param3});
  // `Type` of the row fills the card's quality field.
  return {row.Name, row.Type, row.Level, row.Icon, "赐福效果", des, faction ? faction->Icon : ""};
}

}  // namespace

std::optional<ItemCard> ItemCard::Of(const GameItemData& item) {
  switch (item.type) {
    case GameItemType::Currency_Atma:
      return CurrencyCard("魂晶", GameItemManager::kAtmaQuality, GameItemManager::kAtmaIcon, item.count);
    case GameItemType::Currency_FairyStone:
      return CurrencyCard("灵石", GameItemManager::kFairyStoneQuality, GameItemManager::kFairyStoneIcon,
                          item.count);
    case GameItemType::Equip:
      // Quality comes from the item, as the same row can be made in different qualities. Title and
      // description keep their empty defaults.
      if (const auto* row = FindSavedRow<equip_Info>(item.id))
        return ItemCard{row->Name, item.quality, row->Level, row->Icon};
      break;
    case GameItemType::Prop:
      if (const auto* row = FindSavedRow<prop_Info>(item.id)) return PropCard(*row);
      break;
    case GameItemType::Skill:
      if (const auto* row = FindSavedRow<skill_Info>(item.id)) return Of(*row);
      break;
    case GameItemType::Skin:
      if (const auto* row = FindSavedRow<skin_Info>(item.id))
        return ItemCard{row->Name, row->Quality, row->Level, row->Icon, "道具效果", row->Des};
      break;
    case GameItemType::MainSkill:
      if (const auto* row = FindSavedRow<role_skill_Info>(item.id)) return Of(*row);
      break;
    case GameItemType::Benediction:
      if (const auto* row = FindSavedRow<fate_mj_Info>(item.id)) return BlessingCard(*row, item.blessData);
      break;
    case GameItemType::SpecialBless:
      if (const auto* row = FindSavedRow<skill_mj_Info>(item.id)) return SkillCard(*row, "赐福效果");
      break;
  }
  // Reached by each `break` above, when the lookup gave no row.
  return std::nullopt;
}

ItemCard ItemCard::Of(const skill_Info& skill) { return SkillCard(skill, "招式效果"); }

ItemCard ItemCard::Of(const role_skill_Info& mainSkill) {
  // `Param4` goes in as a plain number, unlike the three percentages before it.
  const std::string des =
      Format(mainSkill.Des, ToPercentage(mainSkill.Param1), ToPercentage(mainSkill.Param2),
             ToPercentage(mainSkill.Param3), mainSkill.Param4);
  // `SkillStage` takes the place of the quality.
  return {mainSkill.SkillName, mainSkill.SkillStage, mainSkill.Level, mainSkill.Icon, "神通效果", des};
}

ItemCard ItemCard::Of(const prop_mj_Info& loot) {
  return {loot.Name, loot.Quality, loot.Level,
          loot.Icon, "可能获得",   Format(loot.Des, loot.EffectParam1, loot.EffectParam2)};
}

}  // namespace qingya
