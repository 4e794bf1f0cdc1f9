/*
 * Turns a quality and the row ids of a piece of equipment into colours, prices, affix values and
 * affix texts. It holds no state: each answer is read from the sheets when asked. Both affix
 * tables are built by one template, which differs only in the sheet of attack rates, and the
 * lookup of a single affix builds a whole table and picks one rate from it.
 */
#include "data/records/EquipDataManager.h"

#include <iterator>

#include "data/tables/StaticData.h"

namespace qingya {
namespace {

// Counts from 0, so 2 is the third affix of a piece.
constexpr int kSecretRealmAffixIndex = 2;

constexpr Color kQualityColors[] = {
    Color::FromBytes(142, 142, 142), Color::FromBytes(46, 162, 55), Color::FromBytes(37, 113, 207),
    Color::FromBytes(122, 53, 165),  Color::FromBytes(233, 159, 0), Color::FromBytes(207, 69, 37),
};

// Must hold before `level - 1` is used as an index: 1 reads entry 0 and 6 reads entry 5, while 0
// and 7 are refused.
bool IsQuality(int level) { return level >= 1 && level <= std::ssize(kQualityColors); }

template <class Row>
AffixRates RatesOf(int rowId, int quality) {
  const Row* row = StaticData::GetInfo<Row>(rowId);
  return row ? row->RatesAt(quality) : AffixRates{};
}

template <class AttackRow>
EquipAffixValue AffixValues(int quality, int attackId, int defenseId) {
  const AffixRates effects = RatesOf<AttackRow>(attackId, quality);
  const AffixRates resistances = RatesOf<equip_affix_kx_Info>(defenseId, quality);
  EquipAffixValue values;
  // The number runs on from the attack rates into the resistances without a restart, so the order
  // of BattleAffixType from Crit onwards must match the order of the rates. With n attack rates,
  // the first resistance gets the type Crit + n.
  int type = static_cast<int>(BattleAffixType::Crit);
  for (const AffixRates& rates : {effects, resistances}) {
    for (const float rate : rates) values.AddRate(static_cast<BattleAffixType>(type++), rate);
  }
  return values;
}

std::string AffixText(BattleAffixType type, std::string equip_affix_name_Info::*column) {
  const auto* row = StaticData::GetInfo<equip_affix_name_Info>(static_cast<int>(type));
  return row ? row->*column : "";
}

}  // namespace

Color EquipDataManager::GetEquipQualityColor(int level) {
  return IsQuality(level) ? kQualityColors[level - 1] : Palette::kClear;
}

int EquipDataManager::GetEquipPrice(const equip_Info& info, int level) {
  return info.PriceAt(IsQuality(level) ? level : 1);
}

EquipAffixValue EquipDataManager::GetAttackAffixEffectValue(int quality, int attackId, int defenseId) {
  return AffixValues<equip_affix_gj_Info>(quality, attackId, defenseId);
}

EquipAffixValue EquipDataManager::GetAttackAffixMiJingEffectValue(int quality, int attackId, int defenseId) {
  return AffixValues<equip_affix_gj_mj_Info>(quality, attackId, defenseId);
}

float EquipDataManager::GetAttackAffixEffectValue(BattleAffixType type, int quality, int attackId,
                                                  int defenseId, int index) {
  // Only the attack rates depend on the index; the resistances come from the same sheet either
  // way.
  if (index == kSecretRealmAffixIndex)
    return GetAttackAffixMiJingEffectValue(quality, attackId, defenseId).GetRate(type);
  return GetAttackAffixEffectValue(quality, attackId, defenseId).GetRate(type);
}

std::string EquipDataManager::ToAffixName(BattleAffixType type) {
  return AffixText(type, &equip_affix_name_Info::AttackName);
}

std::string EquipDataManager::ToAffixDes(BattleAffixType type) {
  return AffixText(type, &equip_affix_name_Info::DefenseDes);
}

}  // namespace qingya
