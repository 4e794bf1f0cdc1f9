#pragma once

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"

namespace qingya {

/// The kinds of prize in the blind box.
enum class BoxAwardType { Drama, Equip, Medicine, Skill, Prop, FairyStone };

/// The blind box of this life.
struct BoxData {
  float boxExp = 0;        ///< The box opens when this reaches the age bracket's `BoxInterval`.
  bool isAutoSell = true;  ///< A piece that is taken off for another is sold at once.

  // Draws since each kind of prize last came.
  int boxDramaInterval = 0;
  int boxEquipInterval = 0;
  int boxMedicineInterval = 0;
  int boxSkillInterval = 0;
  int boxPropInterval = 0;

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(BoxData, boxExp, isAutoSell, boxDramaInterval, boxEquipInterval, boxMedicineInterval,
               boxSkillInterval, boxPropInterval)
};

class BoxDataManager : public DataManagerBase<BoxData> {
 public:
  /// Adds progress, with the fate bonus.
  static void AddBoxExp(int num);
  static void CleanBoxExp() { Set(&BoxData::boxExp, 0); }
  /// Counts a draw: the counter of the drawn kind restarts and all the others rise.
  static void CleanBoxAwardTypeInterval(BoxAwardType type);
  static void SetAutoSell(bool isAuto) { Update(Data().isAutoSell, isAuto); }
};

}  // namespace qingya
