/*
 * Reads and changes a rate by its affix type, through a table of member pointers that both methods
 * share. The table must keep the order of `BattleAffixType`, or a type would reach another type's
 * rate.
 */
#include "data/records/BattleInfo.h"

#include <cstddef>
#include <iterator>

namespace qingya {
namespace {

using Rate = float EquipAffixValue::*;

/// Indexed by `BattleAffixType`.
constexpr Rate kRates[] = {
    nullptr,
    &EquipAffixValue::crit,
    &EquipAffixValue::stun,
    &EquipAffixValue::combo,
    &EquipAffixValue::suck,
    &EquipAffixValue::dodge,
    &EquipAffixValue::fightBack,
    &EquipAffixValue::critDefense,
    &EquipAffixValue::stunDefense,
    &EquipAffixValue::comboDefense,
    &EquipAffixValue::suckDefense,
    &EquipAffixValue::dodgeDefense,
    &EquipAffixValue::fightBackDefense,
};

// The bound is tested before the table is read. A negative type becomes a huge index and so also
// gives null.
Rate RateOf(BattleAffixType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kRates) ? kRates[index] : nullptr;
}

}  // namespace

float EquipAffixValue::GetRate(BattleAffixType type) const {
  const Rate rate = RateOf(type);
  return rate ? this->*rate : 0;
}

void EquipAffixValue::AddRate(BattleAffixType type, float amount) {
  if (const Rate rate = RateOf(type)) this->*rate += amount;
}

}  // namespace qingya
