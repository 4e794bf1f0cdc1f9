#pragma once

#include <array>
#include <vector>

#include "data/records/BoxData.h"
#include "data/records/GameItemData.h"

namespace qingya {

struct box_Info;
struct equip_Info;
struct skill_Info;

/// Draws the loot of the blind box and of secret-realm chests, and the affixes of equipment. `roleLevel` is a
/// realm. A draw that finds no row is logged and gives null.
class BoxManager {
 public:
  /// The kind of the next blind box; kinds that have stayed away too long come first. The caller counts the
  /// draw, with `BoxDataManager::CleanBoxAwardTypeInterval`.
  static BoxAwardType GetRandomType(const box_Info* info);
  /// A skill for `Skill`, null for `FairyStone`, and equipment for every other kind.
  static GameItemPtr GetBoxGameItem(BoxAwardType type);
  /// A secret-realm chest; `boxQuality` is 0 for a plain one and 1 for a fine one.
  static GameItemPtr GetRandomGameItem(int roleLevel, int boxQuality);

  /// With the blind box's odds. This and `GetRandomExpEquip` spend the props that improve them.
  static GameItemPtr GetRandomEquip(int roleLevel);
  static GameItemPtr GetRandomExpEquip(std::vector<float> probabilityList, int roleLevel,
                                       const std::vector<int>& equip_affix);
  static GameItemPtr GetRandomEquip(EquipType equipType, int quality, int roleLevel,
                                    const std::vector<int>& equip_affix = {});
  /// Of any slot; also hands back the row.
  static GameItemPtr GetRandomEquip(int roleLevel, int quality, const equip_Info*& equipInfo);
  /// With the blind box's odds.
  static GameItemPtr GetRandomSkill(int roleLevel);
  static GameItemPtr GetRandomSkill(int roleLevel, int quality, const skill_Info*& skillInfo);

  /// How many affixes a piece gets: up to two, or up to three in a secret realm.
  static int GetRandomSpecialCount(int quality);
  static int GetRandomMjSpecialCount(int quality);
  /// An attack or a resistance affix for a slot; `Null` when the slot has none.
  static BattleAffixType GetRandomSpecial(bool isAttack, int type);

  static std::vector<const equip_Info*> GetEquipList(int roleLevel);
  static std::vector<const equip_Info*> GetEquipList(int roleLevel, EquipType equipType);
  static EquipType GetEquipType();
  /// Raises the weights of qualities 1 to 6.
  static void AddBonuses(std::vector<float>& weights, const std::array<float, 6>& bonuses);
};

}  // namespace qingya
