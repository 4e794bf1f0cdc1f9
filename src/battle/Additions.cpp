/*
 * Groups a fighter's buffs and debuffs by type and folds them into its base stats on demand.
 * Adding and removing only edit the lists and raise a flag; the next read rebuilds the result from
 * the base stats, so nothing accumulates between rebuilds.
 */
#include "battle/Additions.h"

#include <utility>

#include "data/records/UniqueList.h"
#include "engine/system/Log.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

struct AdditionNames {
  const char* shown;
  const char* logged;
};

/// By `AdditionType`.
constexpr AdditionNames kNames[] = {
    {"攻击", "攻击加成"},
    {"暴击", "暴击加成"},
    {"暴击伤害", "暴击伤害加成"},
    {"闪避", "闪避加成"},
    {"防御", "防御加成"},
    {"吸血", "吸血加成"},
    {"击晕", "击晕加成"},
    {"治疗", "回血加成"},
    {"反击", "反击加成"},
    {"", "反伤"},
    {"", ""},
};

// The enum value is an unchecked index, so kNames must keep the enum's order and length.
const AdditionNames& NamesOf(AdditionType type) { return kNames[static_cast<int>(type)]; }

}  // namespace

using FloatExtension::ToInt32;

std::string AdditionInfo::Describe() const {
  return std::string(NamesOf(type).shown) + (ratio > 0 ? "+" : "") + FloatExtension::ToPercentage(ratio);
}

void Additions::Add(const AdditionPtr& info) {
  AddUnique(additionInfos[info->type], info);
  isChange = true;
}

void Additions::Remove(const AdditionPtr& info) {
  if (!Has(info->type)) return;
  std::erase(additionInfos[info->type], info);
  // An emptied list must go, because Has looks only for the key.
  if (additionInfos[info->type].empty()) additionInfos.erase(info->type);
  isChange = true;
}

bool Additions::Has(AdditionType type) const { return additionInfos.contains(type); }

EffectiveStats Additions::Effective() {
  // Reading the flag also clears it; it starts true, so the first call computes.
  if (std::exchange(isChange, false)) ComputeBattleData();
  return tempInfo;
}

void Additions::ComputeBattleData() {
  tempInfo = {battleInfo};
  for (const auto& [type, list] : additionInfos) {
    float sum = 0;
    for (const AdditionPtr& info : list) sum += info->ratio;
    switch (type) {
      // Ratios of one type add up instead of compounding: 0.5 and -0.25 on attack 100 give 1.25 *
      // 100 = 125.
      case AdditionType::Attack: tempInfo.attack = ToInt32((1 + sum) * battleInfo.attack); break;
      case AdditionType::Defense: tempInfo.defense = ToInt32((1 + sum) * battleInfo.defense); break;
      case AdditionType::Crit: tempInfo.crit += sum; break;
      // The sum goes on top of the default 2, so 0.5 makes 2.5.
      case AdditionType::CritDamage: tempInfo.critDamage += sum; break;
      case AdditionType::Dodge: tempInfo.dodge += sum; break;
      case AdditionType::Suck: tempInfo.suck += sum; break;
      case AdditionType::Stun: tempInfo.stun += sum; break;
      case AdditionType::Heal: tempInfo.heal += sum; break;
      case AdditionType::FightBack: tempInfo.fightBack += sum; break;
      case AdditionType::BackDamage: tempInfo.backDamage += sum; break;
      // Changes no stat here, and continue also skips the log line.
      case AdditionType::DamageReduction: continue;
    }
    Log::Info("{}{}", NamesOf(type).logged, sum);
  }
}

}  // namespace qingya
