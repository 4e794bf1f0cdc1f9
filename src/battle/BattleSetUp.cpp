/*
 * Settles whom the player meets on a level and how strong that enemy is, and works out the
 * character's own stats for an expedition. For an enemy the difficulty comes first, since it picks
 * the roster of monster ids and the level's factors; the monster follows, by name or by lot. Its
 * stats multiply three sources: the level, the monster's row and a base row for the character's
 * level. The expedition stats instead start from raised attributes and are then scaled by buffs
 * and blessings.
 */
#include "battle/BattleSetUp.h"

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/FloatExtension.h"
#include "framework/RandomExtension.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;

// Affixes are numbered from 1 and FightBackDefense is the last of the rates, so its number is also
// their count.
constexpr int kRateCount = static_cast<int>(BattleAffixType::FightBackDefense);

/// The monsters of one difficulty, and the factors on their stats.
struct Roster {
  // Refers to the level's own list, so a Roster must not outlive the level it was made from.
  const TextList& ids;
  float attack;
  float hp;
};

Roster RosterOf(const BattleInfoData& level, int difficulty) {
  if (difficulty == Difficulty::kElite) return {level.JEnemy, level.Attack2, level.HP2};
  if (difficulty == Difficulty::kBoss) return {level.Boss, level.Attack3, level.HP3};
  // Any other stage a monster's row may hold, such as 5, also gets the normal roster and factors.
  return {level.Enemy, level.Attack1, level.HP1};
}

const MonsterRow* FindMonster(const std::string& id, bool isMiJing) {
  if (id.empty()) return nullptr;
  if (isMiJing) return StaticData::GetInfo<F_monster_y_mj_Info>(id);
  return StaticData::GetInfo<F_monster_y_Info>(id);
}

int ChooseDifficulty(const BattleInfoData& level, const std::string& targetEnemy) {
  // The index doubles as the difficulty: 0 is normal and 1 is elite. A boss is therefore never
  // drawn, but comes only from "bx" or from a named monster's Stage.
  const int drawn = RandomExtension::GetRandomIndex(std::array{level.Monster, level.JYMonster});
  if (targetEnemy == "dx") return Difficulty::kNormal;
  if (targetEnemy == "jx") return Difficulty::kElite;
  if (targetEnemy == "bx") return Difficulty::kBoss;
  // Searches the ordinary sheet even for a secret realm, so a name found only in the realm's sheet
  // keeps the drawn difficulty here.
  const MonsterRow* named = FindMonster(targetEnemy, false);
  return named ? named->Stage : drawn;
}

BattleInfo GetEnemyStats(const BattleInfoData& level, const Roster& roster, const F_monster_s_Info& base,
                         const MonsterRow& monster) {
  BattleInfo stats;
  // With a level factor of 1.5, a monster factor of 2 and a base of 100, the attack is 300.
  // Defense and speed have no level factor.
  stats.attack = ToInt32(roster.attack * (monster.Attack * base.Attack));
  stats.hp = ToInt32(roster.hp * (monster.HP * base.HP));
  stats.defense = ToInt32(monster.Defense * base.Defense);
  stats.speed = ToInt32(monster.Speed * base.Speed);
  const auto baseRates = base.Rates(), factors = monster.Rates(), extras = level.Rates();
  for (int i = 0; i < kRateCount; ++i) {
    // The level's rate is added after the multiplication: a base of 0.25, a factor of 2 and an
    // extra of 0.125 give 0.625.
    stats.AddRate(static_cast<BattleAffixType>(i + 1), baseRates[i] * factors[i] + extras[i]);
  }
  return stats;
}

SpiritRootData GetEnemyRoots(const MonsterRow& monster) {
  const auto* element = StaticData::GetInfoWhere<element_Info>([&](const element_Info& row) {
    return row.TypeInt == monster.Element && row.Type == monster.ElementT;
  });
  if (element) return {element->Jin, element->Mu, element->Shui, element->Huo, element->Tu};
  // Not fatal: the enemy still fights, with default roots.
  Log::Error("the monster {} has no element row", monster.ID);
  return {};
}

float Buff(ExperienceBuff kind) { return ExperienceGameDataManager::GetAdventureBuff(kind); }

// A blessing's effect is read with the number of the buff it matches.
template <ExperienceBuff kBuff, ExperienceBlessEffectType kEffect>
constexpr bool kIsSameNumber = static_cast<int>(kBuff) == static_cast<int>(kEffect);
// These samples pin the numbering at several points. A kind inserted into just one of the enums
// ahead of a sampled pair stops the build, instead of letting Bless read the wrong blessing.
static_assert(kIsSameNumber<ExperienceBuff::Power, ExperienceBlessEffectType::Power> &&
              kIsSameNumber<ExperienceBuff::Crit, ExperienceBlessEffectType::Crit> &&
              kIsSameNumber<ExperienceBuff::FightBackDefense, ExperienceBlessEffectType::FightBackDefense> &&
              kIsSameNumber<ExperienceBuff::MaxHp, ExperienceBlessEffectType::MaxHp> &&
              kIsSameNumber<ExperienceBuff::HarmDefense, ExperienceBlessEffectType::HarmDefense>);

float Bless(ExperienceBuff kind) {
  return ExperienceGameDataManager::GetBlessEffect(static_cast<ExperienceBlessEffectType>(kind));
}

}  // namespace

BattleInfoData::BattleInfoData(const F_Level_Info& row)
    : BattleLevelRow(row), Monster(row.Monster), JYMonster(row.JYMonster) {}

BattleInfoData::BattleInfoData(const F_Level_mj_Info& row)
    : BattleLevelRow(row), RateColumns(row), isMiJing(true) {}

std::optional<BattleEnemy> DrawEnemy(const BattleInfoData& level, const std::string& targetEnemy) {
  BattleEnemy enemy;
  enemy.difficulty = enemy.rank = ChooseDifficulty(level, targetEnemy);
  const Roster roster = RosterOf(level, enemy.rank);
  enemy.monster = FindMonster(targetEnemy, level.isMiJing);
  if (enemy.monster) {
    // Only the reported difficulty follows the monster; rank stays with the roster already chosen.
    // A realm monster of stage 2 met on a draw of 0 has difficulty 2 but normal factors.
    enemy.difficulty = enemy.monster->Stage;
  } else {
    enemy.monster = FindMonster(RandomExtension::PickOne(roster.ids), level.isMiJing);
  }

  // The base row is keyed by the character's level, so the same battle level gets other enemy
  // stats as the character advances.
  const int roleLevel = GameDataManager::Data().roleLevel;
  const auto* base = StaticData::GetInfo<F_monster_s_Info>(roleLevel);
  if (!base) {
    Log::Error("the battle level {} has no monster stats: {}", level.ID,
               StaticData::NoRow<F_monster_s_Info>(roleLevel));
    return std::nullopt;
  }
  if (!enemy.monster) {
    Log::Error("the battle level {} has no monster of difficulty {}", level.ID, enemy.rank);
    return std::nullopt;
  }
  enemy.monStage = base->MonStage;
  enemy.stats = GetEnemyStats(level, roster, *base, *enemy.monster);
  enemy.roots = GetEnemyRoots(*enemy.monster);
  return enemy;
}

BattleInfo GetExpeditionBattleInfo() {
  using enum ExperienceBuff;
  const auto raise = [](int points, ExperienceBuff kind) {
    // Buff and blessing become whole points one by one here, while scale sums them first: 0.25 and
    // 0.25 turn 200 into 300.
    return points + ToInt32(Buff(kind)) + ToInt32(Bless(kind));
  };
  const auto scale = [](int stat, ExperienceBuff kind) {
    return ToInt32((1 + Buff(kind) + Bless(kind)) * stat);
  };

  const GameData& role = GameDataManager::Data();
  const RoleProperty attributes{raise(role.power, Power), raise(role.physique, Physique),
                                raise(role.wisdom, Wisdom), raise(role.agility, Agility)};
  BattleInfo stats = GameDataManager::GetRoleBattleInfo(attributes, std::nullopt);
  stats.attack = scale(stats.attack, Attack);
  stats.defense = scale(stats.defense, Defense);
  stats.speed = scale(stats.speed, Speed);
  // Replaces the hit points derived from the attributes; the expedition keeps its own maximum.
  stats.hp = ExperienceGameDataManager::GetMaxHp();
  // The rate buffs run from Crit in the order of the affixes, which begin at 1.
  static_assert(static_cast<int>(BattleAffixType::Crit) == 1 &&
                static_cast<int>(FightBackDefense) - static_cast<int>(Crit) + 1 == kRateCount);
  for (int i = 0; i < kRateCount; ++i) {
    const auto kind = static_cast<ExperienceBuff>(static_cast<int>(Crit) + i);
    stats.AddRate(static_cast<BattleAffixType>(i + 1), Buff(kind) + Bless(kind));
  }
  stats.attackHarmAddation += Buff(AttackHarmAddation) + Bless(AttackHarmAddation);
  stats.harmDefense += Buff(HarmDefense) + Bless(HarmDefense);
  return stats;
}

}  // namespace qingya
