/*
 * Writes an existing save back through the present record code. InheritSave first checks that
 * there is a save, then passes the record types to Rewrite, which calls WriteNow for each of them
 * in the listed order inside one batch.
 */
#include "data/records/InheritSave.h"

#include "data/records/AccountRecords.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/RewardRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"
#include "engine/system/Log.h"

namespace qingya {
namespace {

template <class... Records>
void Rewrite() {
  // One batch, so that a kill part way leaves every record either as it was or rewritten.
  const SaveManager::Together together;
  (DataManagerBase<Records>::WriteNow(), ...);
}

}  // namespace

void InheritSave() {
  // The player record stands for the whole save: without it no other record is written.
  if (!RecordFile::Exists(PlayerData::kRecordName)) return Log::Info("不存在");
  Log::Info("存在,继承一下存档");
  // Records are named one by one, so a new type is left out until it is added here.
  Rewrite<AccountData, DouYinData, DramaData, DramaRecordData, EggData, ExperienceData, ExperienceGameData,
          FateData, GameData, GameTask, GiftGode, GoldFingerData, GuideData, HandData, HistoryData,
          HistoryTaskData, KnapsackData, LifeData, NpcData, OptionsData, PlayerData, RineeData,
          RoleCreationData, SDKData, SignData, SystemData, TalentData, TimeTravelData, TrackEventData>();
}

}  // namespace qingya
