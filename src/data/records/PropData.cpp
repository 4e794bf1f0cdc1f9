/*
 * Stores the active prop effects by type and counts them down until they are removed. An effect is
 * given its years or its uses first and then added; after that PassTime takes a year from the
 * timed ones and PassCount takes a use from one type. Both end in RunDown, which either lowers the
 * counter or erases the entry, and each change queues the record.
 */
#include "data/records/PropData.h"

#include <iterator>

#include "engine/system/Log.h"

namespace qingya {

// The type set here decides whether PassTime touches the effect.
void PropEffectValue::AddEffectTimer(int years) {
  type = PropEffectSustainType::Time;
  time = years;
}

void PropEffectValue::AddEffectCount(int uses) {
  type = PropEffectSustainType::Count;
  count = uses;
}

void PropDataManager::AddPropEffect(PropEffectType type, const PropEffectValue& propEffect) {
  Data().propEffectDic[type] = propEffect;
  Queue();
}

void PropDataManager::RemovePropEffect(PropEffectType type) {
  Data().propEffectDic.erase(type);
  Queue();
}

PropEffectValue PropDataManager::GetPropEffect(PropEffectType type, bool isPassCount) {
  if (Data().propEffectDic.count(type) == 0) return {};
  // The copy is taken before the use is spent, because spending the last one erases the entry. The
  // final use therefore still returns its full values.
  const PropEffectValue effect = Data().propEffectDic[type];
  if (isPassCount) PassCount(type);
  Log::Info("{} propValue1 {:.2f}", ToString(type), effect.effectValue1);
  return effect;
}

void PropDataManager::PassTime() {
  const auto active = Data().propEffectDic;  // A copy: effects that run out are removed on the way.
  for (const auto& [type, effect] : active) {
    if (effect.type == PropEffectSustainType::Time) RunDown(type, &PropEffectValue::time);
  }
}

void PropDataManager::PassCount(PropEffectType type) {
  if (Data().propEffectDic.count(type) > 0) RunDown(type, &PropEffectValue::count);
}

void PropDataManager::RunDown(PropEffectType type, int PropEffectValue::*counter) {
  int& left = Data().propEffectDic[type].*counter;
  // A counter of 1 is on its last turn, so 3 runs 3, 2, 1 and is then removed, giving three uses.
  // Removal ends the life of the reference `left`, so nothing may touch it afterwards.
  if (left <= 1) return RemovePropEffect(type);
  --left;
  Queue();
}

std::string_view ToString(PropEffectType type) {
  // Indexed by the enum's value, so the names must keep the order of PropEffectType.
  static constexpr std::string_view kNames[] = {"Null",
                                                "Help",
                                                "Mood",
                                                "Lv4EquipProbability",
                                                "Lv5EquipProbability",
                                                "Lv6EquipProbability",
                                                "GainFairyStone",
                                                "GainExp",
                                                "Feeling",
                                                "ShopDiscount",
                                                "BattleDamage",
                                                "Luck",
                                                "Power",
                                                "Physique",
                                                "Wisdom",
                                                "Agility"};
  // A negative value becomes a huge index here, so one comparison catches both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "?";
}

}  // namespace qingya
