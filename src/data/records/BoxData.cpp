/*
 * Keeps the box experience and, for five kinds of award, a count of the draws since that kind last
 * came up. Changes go through `Set` and `Add`, and `KeepInRange` lifts negative numbers of a
 * loaded save.
 */
#include "data/records/BoxData.h"

#include <utility>

#include "data/records/FateData.h"
#include "data/records/SavedRange.h"
#include "framework/EventSystem.h"

namespace qingya {

// The fate value is a share on top: at 0.5, a `num` of 10 adds 15.
void BoxDataManager::AddBoxExp(int num) {
  Set(&BoxData::boxExp, Data().boxExp + (1 + FateDataManager::GetValue(FateEffectType::BoxExp)) * num);
  EventSystem::Broadcast(Const::Event_BoxInfoChanage);
}

// With `Equip`, counts of 3 for drama and 7 for equipment become 4 and 0. A type outside the five
// raises them all.
void BoxDataManager::CleanBoxAwardTypeInterval(BoxAwardType type) {
  const auto count = [type](BoxAwardType kind, int BoxData::*interval) {
    kind == type ? Set(interval, 0) : Add(interval, 1);
  };
  count(BoxAwardType::Drama, &BoxData::boxDramaInterval);
  count(BoxAwardType::Equip, &BoxData::boxEquipInterval);
  count(BoxAwardType::Medicine, &BoxData::boxMedicineInterval);
  count(BoxAwardType::Skill, &BoxData::boxSkillInterval);
  count(BoxAwardType::Prop, &BoxData::boxPropInterval);
}

void BoxData::KeepInRange() {
  const SavedRange range("BoxData");
  range.AtLeast("boxExp", boxExp, 0.f);
  // The first entry spells out `std::pair` to give the list its element type.
  for (const auto& [field, interval] : {std::pair{"boxDramaInterval", &boxDramaInterval},
                                        {"boxEquipInterval", &boxEquipInterval},
                                        {"boxMedicineInterval", &boxMedicineInterval},
                                        {"boxSkillInterval", &boxSkillInterval},
                                        {"boxPropInterval", &boxPropInterval}}) {
    range.AtLeast(field, *interval, 0);
  }
}

}  // namespace qingya
