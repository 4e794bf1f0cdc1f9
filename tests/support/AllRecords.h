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
  /// Reads every record that is not in memory yet, as play would on first use.
  static void LoadAll() { (DataManagerBase<Records>::Data(), ...); }

  /// The text of every record as it is in memory, by file name.
  static std::map<std::string, std::string> Snapshot() {
    return {{std::string(Records::kRecordName) + ".dat",
             RecordCodec<Records>::Encode(DataManagerBase<Records>::Data())}...};
  }
};

using AllRecords =
    RecordList<AccountData, BoxData, DouYinData, DramaData, DramaRecordData, EggData, ExperienceData,
               ExperienceGameData, FateData, GameData, GameTask, GiftGode, GoldFingerData, GuideData,
               HandData, HistoryData, HistoryTaskData, KnapsackData, LifeData, NpcData, OptionsData,
               PlayerData, PropData, RineeData, RoleCreationData, SDKData, SignData, SystemData, TalentData,
               TimeTravelData, TrackEventData>;

}  // namespace qingya
