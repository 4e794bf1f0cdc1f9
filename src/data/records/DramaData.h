#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"
#include "data/tables/DramaType.h"

namespace qingya {

/// Where the story of this life stands.
struct DramaData {
  DramaData();

  int passDramaCount = 0;               ///< Story events passed,
  int shopInterval = 0;                 ///< those since the merchant last came,
  int battleInterval = 0;               ///< and those since the last battle.
  std::deque<DramaType> dramaTypeList;  ///< The year plan: what is still to come in this age bracket.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(DramaData, passDramaCount, shopInterval, battleInterval, dramaTypeList)
};

class DramaDataManager : public DataManagerBase<DramaData> {
 public:
  /// Counts a new story event in all three counters.
  static void AddPassDramaCount();
  static void SetShopInterval(int interval) { Set(&DramaData::shopInterval, interval); }
  static void SetBattleInterval(int interval);

  static void SetDramaTypeList(std::deque<DramaType> list) {
    Set(&DramaData::dramaTypeList, std::move(list));
  }
  /// Takes the next entry off the year plan, which the caller has made sure is not empty.
  static DramaType GetNextDramaType();
};

/// A story event that the player can look up again.
struct DramaEvent {
  std::string id;
  std::string table;  ///< The sheet that `id` is a row of.
  DramaType type = DramaType::zx;
  int date = 0;         ///< The character's age.
  int selectIndex = 0;  ///< The option chosen, 1 to 3; 0 for none.

  SAVED_FIELDS(id, table, type, date, selectIndex)
};

/// The remembered story events. The main story is that of this life; love and friendship last across lives.
struct DramaRecordData {
  std::vector<DramaEvent> passMainEvent;
  std::vector<DramaEvent> passLoveEvent;
  std::vector<DramaEvent> passFreendEvent;

  SAVED_RECORD(DramaRecordData, passMainEvent, passLoveEvent, passFreendEvent)
};

class DramaRecordDataManager : public DataManagerBase<DramaRecordData> {
 public:
  /// Remembers an age, love or friendship event, once; other types are not kept.
  static void AddMainRecor(const DramaEvent& data);
  /// Notes the choice on the newest main event with that id.
  static void SetSelectIndex(const std::string& id, int index);
  static void CleanZXEvent() { Set(&DramaRecordData::passMainEvent, {}); }
};

}  // namespace qingya
