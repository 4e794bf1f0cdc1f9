#pragma once

#include <optional>
#include <string>

#include "data/records/BattleInfo.h"
#include "data/records/SpiritRootData.h"
#include "data/tables/BattleRows.h"

// Who meets whom in a battle, and how strong they are.

namespace qingya {

struct F_Level_mj_Info;

/// A battle's difficulty is an int, because a monster's row may hold any other stage as well.
namespace Difficulty {
inline constexpr int kNormal = 0;
inline constexpr int kElite = 1;
inline constexpr int kBoss = 2;
}  // namespace Difficulty

/// The level of one battle, from either of the two sheets. The rates are added to the enemy's.
struct BattleInfoData : BattleLevelRow, RateColumns {
  explicit BattleInfoData(const F_Level_Info& row);
  explicit BattleInfoData(const F_Level_mj_Info& row);

  float Monster = 1;
  float JYMonster = 0;
  bool isMiJing = false;  ///< Fought in a secret realm.
};

/// The enemy of one battle.
struct BattleEnemy {
  int difficulty = Difficulty::kNormal;
  /// The difficulty whose factors and look it has. A secret realm's monster, asked for by name, brings a
  /// difficulty of its own only after this one is settled.
  int rank = Difficulty::kNormal;
  int monStage = 0;  ///< The key under which its kill is counted.
  const MonsterRow* monster = nullptr;
  BattleInfo stats;
  SpiritRootData roots;
};

/// `targetEnemy` is a monster's id, "dx", "jx" or "bx" for any normal, elite or boss enemy, or empty to draw
/// the difficulty as well. Nothing, with an error, when a row is missing.
std::optional<BattleEnemy> DrawEnemy(const BattleInfoData& level, const std::string& targetEnemy);

/// The character's stats with the buffs, blessings and maximum hit points of the expedition.
BattleInfo GetExpeditionBattleInfo();

}  // namespace qingya
