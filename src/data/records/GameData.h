#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/records/BattleInfo.h"
#include "data/records/DataManagerBase.h"
#include "data/records/GameItemData.h"
#include "data/records/GameKnapsackData.h"
#include "data/records/SavedFields.h"
#include "data/records/SpiritRootData.h"

namespace qingya {

/// Where a change of an attribute comes from.
enum class PropertyChangeType { Test, Fate, Drama, Prop, Talent };

struct SkillData {
  int mainSkill = 0;  ///< A `role_skill` row.

  SAVED_FIELDS(mainSkill)
};

/// The character of the current life.
struct GameData {
  static constexpr int kLevelsPerRealm = 4;
  static constexpr int kMaxMood = 100;
  static constexpr int kMaxFortune = 100;

  int roleLevel = 1;
  int roleExp = 0;
  int power = 0;
  int physique = 0;
  int wisdom = 0;
  int agility = 0;
  int age = 0;
  int fortune = 0;
  int mood = kMaxMood;
  int looks = 0;        ///< A `face_1` row.
  int locksId = 0;      ///< The portrait, a `roleImage` row.
  int character = 0;    ///< The `Justice` of the nature.
  int characterId = 0;  ///< The nature, a `face_2` row.
  SpiritRootData spiritRoot;
  int fairyStone = 0;
  SkillData skillData;
  GameKnapsackData knapsackData;
  GameItemPtr boxGameItem;  ///< The blind-box item that waits for the player's decision.
  bool isRevive = false;    ///< This life's one revive has been used.
  int startAge = 0;
  bool isSpeedUp = false;

  /// Only the creation of a character gives it a portrait.
  bool IsLifeInProgress() const { return locksId != 0; }
  int RoleLevelRealm() const { return (roleLevel - 1) / kLevelsPerRealm + 1; }
  bool IsLastLevelOfRealm() const { return roleLevel % kLevelsPerRealm == 0; }

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(GameData, roleLevel, roleExp, power, physique, wisdom, agility, age, fortune, mood, looks,
               locksId, character, characterId, spiritRoot, fairyStone, skillData, knapsackData, boxGameItem,
               isRevive, startAge, isSpeedUp)
};

/// The only writer of the character, and the home of its rules: growth (GameData.cpp), the knapsack
/// (GameDataKnapsack.cpp) and battle stats (GameDataBattleStats.cpp). A gain of 0 changes and announces
/// nothing.
class GameDataManager : public DataManagerBase<GameData> {
 public:
  // Growth

  static void InitAge(int year) { Set(&GameData::age, year); }
  static void AddAge(int year);

  /// True when a level was gained. At the last level of a realm experience stops at `limit`: only the
  /// tribulation leads further.
  static bool AddRoleExp(int num, int limit);
  static bool IsTopLevel();
  /// False at the top level.
  static bool AddRoleLevel(int num);
  /// Starts a life at a later level: the attributes grow, but no level-up is counted.
  static void SetRoleLevel(int num);

  static void SetProperty(int power, int physique, int wisdom, int agility);
  static void AddPower(PropertyChangeType type, int num) { AddAttribute(&GameData::power, type, num); }
  static void AddPhysique(PropertyChangeType type, int num) { AddAttribute(&GameData::physique, type, num); }
  static void AddWisdom(PropertyChangeType type, int num) { AddAttribute(&GameData::wisdom, type, num); }
  static void AddAgility(PropertyChangeType type, int num) { AddAttribute(&GameData::agility, type, num); }

  static void AddMood(int num);
  static void AddForTrune(int count);
  static void SetTrune(int num);

  static void AddFairyStone(AwardSourceType type, int num);
  /// What crediting a change adds, with the bonuses of fates and props. Rewards show the amount as written
  /// and are credited with these.
  static int FairyStoneGain(AwardSourceType type, int num);
  static int AttributeGain(PropertyChangeType type, int num);
  static int MoodChange(int num);
  static int RoleExpGain(int num);
  static bool IsHaveFairyStone(int num) { return Data().fairyStone >= num; }
  static bool UseFairyStone(int num);

  /// `root` is in the order of the creation screen: jin, huo, mu, shui, tu.
  static void SetSpiritRoot(const std::array<int, 5>& root);
  static void AddSpiritRoot(const SpiritRootData& data);
  static void AddMaxSpiritRoot(int num);

  static void SetLooks(int id) { Set(&GameData::looks, id); }
  static void SetLooksID(int id) { Set(&GameData::locksId, id); }
  static void SetCharacter(int character) { Set(&GameData::character, character); }
  static void SetCharacterId(int id) { Set(&GameData::characterId, id); }
  static void SetMainSkill(int id) { Set(&GameData::skillData, {.mainSkill = id}); }
  static void SetIsRevive(bool isRevive) { Set(&GameData::isRevive, isRevive); }
  static void SetStartAge(int age) { Set(&GameData::startAge, age); }
  static void SetSpeedUp(bool isSpeedUp) { Set(&GameData::isSpeedUp, isSpeedUp); }

  // Knapsack. Items are taken by value, because callers pass entries of the very lists that change.

  /// False, with a toast, when there is no room. A prop that is already held needs none.
  static bool AddGameItem(const GameItemPtr& data);
  /// Takes out a wearable, the waiting blind-box item, or one unit of a prop.
  static bool RemoveGameItem(const GameItemPtr& data);
  /// The stack of that kind and id, or null; wearables are not looked at.
  static GameItemPtr GetGameItem(GameItemType type, int id);
  /// The held items of one kind, in a new list.
  static GameItemList GetGameItems(GameItemType type);
  static void AddKnapsackCount(int num);
  /// There is room for one more entry.
  static bool IsBackpackEmpty() { return Data().knapsackData.HasRoom(); }
  /// Null also restarts the blind box's progress.
  static void SetBoxGameItem(GameItemPtr data);
  static void CleanEquip();

  /// The realm is high enough to wear this equipment or skill.
  static bool IsEquip(const GameItemPtr& equip);
  /// Wears the item and gives what it replaced, or null. When the realm is too low, or the item would need a
  /// place in a full knapsack, a toast says so and nothing changes: `IsWorn` of the item tells which it was.
  static GameItemPtr Equip(const GameItemPtr& equip);
  static GameItemPtr EquipSkill(const GameItemPtr& skill);
  static GameItemPtr GetEquip(EquipType slot) { return Data().knapsackData.GetEquipedEquip(slot); }
  static GameItemPtr GetSkill(SkillPartType slot) { return Data().knapsackData.GetEquipedSkill(slot); }

  // Battle stats. A given list (null entries allowed) stands in for what is worn, to preview a change.

  static RoleProperty GetRoleProperty();
  static BattleInfo GetRoleBattleInfo(const std::optional<GameItemList>& equipItemData = std::nullopt);
  static BattleInfo GetRoleBattleInfo(const RoleProperty& roleProperty,
                                      const std::optional<GameItemList>& equipItemData);
  /// The weights of the skills in the battle power.
  static std::vector<float> GetSkillBattlerAddation(
      const std::optional<GameItemList>& tempSkillItemData = std::nullopt);
  static float GetBattlePower();
  static float GetBattlePower(const BattleInfo& battleInfo, const std::vector<float>& skillAddationList = {});
  /// A developer's bonus to one of the six effect rates; never saved.
  static void AddTempAdditionValue(BattleAffixType type, float value);

 private:
  static void AddAttribute(int GameData::*attribute, PropertyChangeType type, int num);
};

}  // namespace qingya
