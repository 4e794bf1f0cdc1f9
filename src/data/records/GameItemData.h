#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/SavedFields.h"

namespace qingya {

enum class GameItemType {
  Currency_Atma,
  Currency_FairyStone,
  Equip,
  Prop,
  Skill,
  Skin,
  MainSkill,
  Benediction,
  SpecialBless,
};

enum class EquipType { Weapon, Clothes, Trousers, MagicCircle, Ornament, Count };

enum class SkillPartType { Attack, Defense, Help, Count };

/// The twelve battle rates: six effects, then the resistance to each.
enum class BattleAffixType {
  Null,
  Crit,
  Stun,
  Combo,
  Suck,
  Dodge,
  FightBack,
  CritDefense,
  StunDefense,
  ComboDefense,
  SuckDefense,
  DodgeDefense,
  FightBackDefense,
};

/// Where a gain of currency or items comes from.
enum class AwardSourceType {
  Test,
  Battle,
  GameItemSell,
  ShopAD,
  InitialFairy,
  FateYearlyFairy,
  Drama,
  Task,
  EveryYear,
  Fate,
  ShareVideo,
  GetFairyStone,
  Gift,
  Life,
  Achievement,
  Die,
  Sign,
  SidebarBar,
  GetSuol,
  DailySoulStone,
  Shop,
  Experience,
  Egg,
  GiftCode,
};

struct AffixData {
  BattleAffixType type = BattleAffixType::Null;

  SAVED_FIELDS(type)
};

struct EquipItemData {
  EquipType equipType = EquipType::Weapon;
  bool isEquiped = false;
  std::vector<AffixData> affixDataList = {};

  SAVED_FIELDS(equipType, isEquiped, affixDataList)
};

struct SkillItemData {
  SkillPartType skillType = SkillPartType::Attack;
  bool isEquiped = false;

  SAVED_FIELDS(skillType, isEquiped)
};

struct BlessData {
  std::string type;  ///< The id of the faction that the blessing belongs to.

  SAVED_FIELDS(type)
};

/// One item or amount of currency, wherever items travel: knapsacks, rewards, shops, loot. Equipment and
/// skills are told apart by the object itself (two drops of one row are two items), all other kinds by `id`
/// and `type`.
struct GameItemData {
  int id = 0;  ///< The row in the sheet of its kind.
  GameItemType type = GameItemType::Currency_Atma;
  int quality = 0;
  int count = 0;
  std::optional<EquipItemData> equipData = {};
  std::optional<SkillItemData> skillData = {};
  std::optional<BlessData> blessData = {};

  /// Equipment or a skill: a kind that is worn, and never merged with another item.
  bool IsWearable() const { return type == GameItemType::Equip || type == GameItemType::Skill; }
  bool IsWorn() const { return (equipData && equipData->isEquiped) || (skillData && skillData->isEquiped); }

  SAVED_FIELDS(id, type, quality, count, equipData, skillData, blessData)
};

using GameItemPtr = std::shared_ptr<GameItemData>;
using GameItemList = std::vector<GameItemPtr>;

/// A new item: `MakeGameItem({.id = 3, .type = GameItemType::Prop, .count = 2})`.
GameItemPtr MakeGameItem(GameItemData data);

/// The first entry of that kind and id, or null.
GameItemPtr FindGameItem(const GameItemList& items, GameItemType type, int id);

/// What a list should keep of `item`: a wearable itself, otherwise a copy, because the count of a kept stack
/// changes and the giver may pay from the same object again.
GameItemPtr ToKeptItem(const GameItemPtr& item);

/// Logs that a second item of a kind that does not stack was turned away.
void LogDuplicateItem(GameItemType type);

std::string_view ToString(GameItemType type);

}  // namespace qingya
