#pragma once

#include <map>
#include <string>

#include "data/records/AccountRecords.h"
#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/PropData.h"
#include "data/records/RewardRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"

namespace qingya {

template <class... Records>
struct RecordList {
  /// Reads every record that has a file and is not in memory yet, as play would on first use. One without a
  /// file stays unread, and so unwritten, as in the folder of a player whose play has not needed it.
  static void LoadAll() { (LoadSaved<Records>(), ...); }

  /// The text of every record that is in memory, by file name; the others are left unread.
  static std::map<std::string, std::string> InMemory() {
    std::map<std::string, std::string> texts;
    (AddLoaded<Records>(texts), ...);
    return texts;
  }

  /// The text of every record as it is in memory, by file name.
  static std::map<std::string, std::string> Snapshot() {
    return {{std::string(Records::kRecordName) + ".dat",
             RecordCodec<Records>::Encode(DataManagerBase<Records>::Data())}...};
  }

 private:
  template <class Record>
  static void LoadSaved() {
    if (RecordFile::Exists(Record::kRecordName)) DataManagerBase<Record>::Data();
  }

  template <class Record>
  static void AddLoaded(std::map<std::string, std::string>& texts) {
    if (!DataManagerBase<Record>::IsLoaded()) return;
    texts.emplace(std::string(Record::kRecordName) + ".dat",
                  RecordCodec<Record>::Encode(DataManagerBase<Record>::Data()));
  }
};

using AllRecords =
    RecordList<AccountData, BoxData, DouYinData, DramaData, DramaRecordData, EggData, ExperienceData,
               ExperienceGameData, FateData, GameData, GameTask, GiftGode, GoldFingerData, GuideData,
               HandData, HistoryData, HistoryTaskData, KnapsackData, LifeData, NpcData, OptionsData,
               PlayerData, PropData, RineeData, RoleCreationData, SDKData, SignData, SystemData, TalentData,
               TimeTravelData, TrackEventData>;

}  // namespace qingya
