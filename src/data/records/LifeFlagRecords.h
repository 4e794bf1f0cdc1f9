#pragma once

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"

namespace qingya {

// Small things that happen once in a life.

struct TimeTravelData {
  bool isShow = false;  ///< Time travel has been offered in this life.

  SAVED_RECORD(TimeTravelData, isShow)
};

class TimeTravelDataManager : public DataManagerBase<TimeTravelData> {
 public:
  static void SetShow(bool isShow) { Set(&TimeTravelData::isShow, isShow); }
};

/// The easter eggs that have been used.
struct EggData {
  bool isGet = false;        ///< The home screen's soul crystals: once between two deaths.
  bool isSwayGet = false;    ///< The shake of the system hub: once a life.
  bool isClickLuck = false;  ///< The luck of the life screen: once a life.

  SAVED_RECORD(EggData, isGet, isSwayGet, isClickLuck)
};

class EggDataManager : public DataManagerBase<EggData> {
 public:
  static void SetIsGet(bool isGet) { Set(&EggData::isGet, isGet); }
  static void SetSwayGet(bool isSwayGet) { Set(&EggData::isSwayGet, isSwayGet); }
  static void SetClickLuck(bool isClickLuck) { Set(&EggData::isClickLuck, isClickLuck); }

  /// Renews the eggs that are once a life; `isGet` stays.
  static void ResetForNewLife() {
    Data() = {.isGet = Data().isGet};
    WriteNow();
  }
};

/// The result of the hand-seal game.
struct HandSkillValue {
  bool isSuccess = false;
  float effect = 0;

  SAVED_FIELDS(isSuccess, effect)
};

struct HandData {
  HandSkillValue effect;

  SAVED_RECORD(HandData, effect)
};

class HandDataManager : public DataManagerBase<HandData> {
 public:
  static void SetEffect(HandSkillValue effect) { Set(&HandData::effect, effect); }
};

}  // namespace qingya
