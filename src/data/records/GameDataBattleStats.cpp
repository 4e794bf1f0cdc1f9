/*
 * Turns the character's four attributes into battle stats, and battle stats into one number for
 * battle power. Stats are built in steps: attributes with the bonuses of fates, the rate of the
 * nature, equipment with its affixes, the talents' multipliers, and last the developer's rates.
 * Battle power then takes finished stats and the weights of the skills, so a preview can hand its
 * own lists to both stages. Results are not cached here: each call computes them afresh from the
 * current records.
 */
#include <cstdint>
#include <numeric>

#include "data/records/EquipDataManager.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/Saturate.h"
#include "data/records/SavedRow.h"
#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"
#include "engine/system/RunLocal.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;

// `Null` and the resistances are left out, so a developer's bonus to one of those never reaches
// the stats.
constexpr BattleAffixType kEffectRates[] = {BattleAffixType::Crit,  BattleAffixType::Stun,
                                            BattleAffixType::Combo, BattleAffixType::Suck,
                                            BattleAffixType::Dodge, BattleAffixType::FightBack};

// Filled by `AddTempAdditionValue` and read at the end of `GetRoleBattleInfo`.
struct DeveloperBonus {
  EquipAffixValue rates;
};

BattleInfo StatsFromAttributes(const RoleProperty& role) {
  // Widened to 64 bits, so that a product such as 54 * physique cannot overflow before `Saturate`
  // brings the sum back to the stat's type.
  const std::int64_t power = role.power, physique = role.physique, wisdom = role.wisdom,
                     agility = role.agility;
  const auto flatBonus = [](FateEffectType type) { return ToInt32(FateDataManager::GetValue(type)); };

  BattleInfo stats;
  // With physique 10 and wisdom 5 this is 54 * 10 + 18 * 5 = 630, plus the flat bonus of the
  // fates.
  stats.hp = Saturate(flatBonus(FateEffectType::HP) + 54 * physique + 18 * wisdom);
  stats.defense = Saturate(flatBonus(FateEffectType::Defense) + 2 * physique + 4 * wisdom);
  stats.attack = Saturate(flatBonus(FateEffectType::Attack) + 12 * power + 6 * agility);
  // Fates scale the whole of speed, where the three stats above get a flat amount.
  stats.speed = FateDataManager::Scale(FateEffectType::Speed, Saturate(3 * power + 6 * agility));
  stats.crit = FateDataManager::GetValue(FateEffectType::Crit);
  return stats;
}

void AddNature(BattleInfo& stats) {
  const int natureId = GameDataManager::Data().characterId;
  if (natureId == 0) return;  // Not chosen yet.
  if (const auto* nature = FindSavedRow<face_2_Info>(natureId)) {
    // `Param1` is the number of a `BattleAffixType`, so reordering that enum would change what the
    // natures in the sheet do.
    stats.AddRate(static_cast<BattleAffixType>(nature->Param1), nature->Param2);
  }
}

void AddEquipment(BattleInfo& stats, const GameItemData& item) {
  const auto* row = FindSavedRow<equip_Info>(item.id);
  if (!row) return;
  // The slot comes from the sheet's row, not from the item's saved `equipType`.
  const bool isWeapon = static_cast<EquipType>(row->Type) == EquipType::Weapon;
  // The factor is 1 for anything but a weapon; a fate value of 0.25 makes it 1.25.
  const auto weaponFactor = [&](FateEffectType type) {
    return isWeapon ? 1 + FateDataManager::GetValue(type) : 1;
  };

  const EquipInfo base = EquipDataManager::GetEquipInfo(*row, item.quality);
  const float statFactor = weaponFactor(FateEffectType::WeaponProperty);
  // Each item's share becomes an integer before it is added, so the total can differ from scaling
  // the sum of all items.
  AddSaturating(stats.defense, ToInt32(statFactor * base.defense));
  AddSaturating(stats.attack, ToInt32(statFactor * base.attack));
  AddSaturating(stats.speed, ToInt32(statFactor * base.speed));
  AddSaturating(stats.hp, ToInt32(statFactor * base.hp));

  // An item without this data still gives the base stats above.
  if (!item.equipData) return;
  int index = 0;
  for (const AffixData& affix : item.equipData->affixDataList) {
    // The affix's position in the list goes into its value, so the order of a saved affix list
    // matters.
    const float value = EquipDataManager::GetAttackAffixEffectValue(affix.type, item.quality, row->AffixGj,
                                                                    row->AffixKx, index++);
    stats.AddRate(affix.type, value * weaponFactor(FateEffectType::WeaponSpecialProperty));
  }
}

void ScaleByTalent(int& stat, TalentEffectType type) {
  // Without such a talent the stat stays as it is; an `effectValue1` of 0.25 turns 200 into 250.
  if (const auto talent = TalentDataManager::GetTalentEffectValue(type)) {
    stat = ToInt32((1 + talent->effectValue1) * stat);
  }
}

/// What six rates are worth in battle power, with the critical hit as the unit.
float WeighRates(float crit, float stun, float combo, float suck, float dodge, float fightBack) {
  return crit + 2.3144f * stun + 1.0345f * combo + 1.2f * suck + 1.35f * dodge + 1.1f * fightBack;
}

}  // namespace

RoleProperty GameDataManager::GetRoleProperty() {
  const GameData& role = Data();
  return {.power = role.power, .physique = role.physique, .wisdom = role.wisdom, .agility = role.agility};
}

BattleInfo GameDataManager::GetRoleBattleInfo(const std::optional<GameItemList>& equipItemData) {
  return GetRoleBattleInfo(GetRoleProperty(), equipItemData);
}

BattleInfo GameDataManager::GetRoleBattleInfo(const RoleProperty& roleProperty,
                                              const std::optional<GameItemList>& equipItemData) {
  BattleInfo stats = StatsFromAttributes(roleProperty);
  AddNature(stats);
  // A given list replaces the worn one as a whole: a preview must also name the pieces that stay
  // on, and an empty list means that nothing is worn.
  for (const GameItemPtr& item : equipItemData.value_or(Data().knapsackData.GetEquipedEquip())) {
    if (item) AddEquipment(stats, *item);
  }
  // Talents come after equipment, so they multiply its share too: 100 from attributes and 60 from
  // equipment become 200 at 0.25. The rates are not scaled.
  ScaleByTalent(stats.hp, TalentEffectType::HP);
  ScaleByTalent(stats.attack, TalentEffectType::Attack);
  ScaleByTalent(stats.defense, TalentEffectType::Defense);
  ScaleByTalent(stats.speed, TalentEffectType::Speed);

  const EquipAffixValue& bonus = RunLocal<DeveloperBonus>().rates;
  for (const BattleAffixType type : kEffectRates) stats.AddRate(type, bonus.GetRate(type));
  return stats;
}

std::vector<float> GameDataManager::GetSkillBattlerAddation(
    const std::optional<GameItemList>& tempSkillItemData) {
  std::vector<float> values;
  for (const GameItemPtr& skill : tempSkillItemData.value_or(Data().knapsackData.GetEquipedSkill())) {
    // Null entries and ids without a row are skipped, so positions in the result do not tell the
    // slot.
    if (!skill) continue;
    if (const auto* row = FindSavedRow<skill_Info>(skill->id)) values.push_back(row->Value);
  }
  return values;
}

float GameDataManager::GetBattlePower() {
  return GetBattlePower(GetRoleBattleInfo(), GetSkillBattlerAddation());
}

float GameDataManager::GetBattlePower(const BattleInfo& battleInfo,
                                      const std::vector<float>& skillAddationList) {
  const BattleInfo& b = battleInfo;
  const float effects = WeighRates(b.crit, b.stun, b.combo, b.suck, b.dodge, b.fightBack);
  const float resistances = WeighRates(b.critDefense, b.stunDefense, b.comboDefense, b.suckDefense,
                                       b.dodgeDefense, b.fightBackDefense);
  const float skills = std::accumulate(skillAddationList.begin(), skillAddationList.end(), 0.0f);

  // Widened, so that the integer products below are computed in 64 bits.
  const std::int64_t attack = b.attack, defense = b.defense, speed = b.speed;
  const float offence = 4 * attack * (1 + effects);
  // Attack and hp count twice, once plain here and once with their rates, while the skills'
  // weights multiply the offence. With attack 100, hp 1000, defense 50, speed 25 and no rates or
  // skills, offence is 400, base 2200 and the result 3600; a skill weight of 0.5 adds 200.
  const float base = (4 * attack + b.hp + 12 * defense + 8 * speed) + offence * skills;
  return offence + base + (1 + resistances) * b.hp;
}

void GameDataManager::AddTempAdditionValue(BattleAffixType type, float value) {
  RunLocal<DeveloperBonus>().rates.AddRate(type, value);
}

}  // namespace qingya
