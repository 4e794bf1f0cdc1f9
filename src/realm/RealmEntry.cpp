/*
 * Decides how a secret realm is presented at its door and sets up the record of a new run. TermsOf
 * and IsTooWeakFor compare the character with the realm's row, RandomMap picks a map for the
 * character's realm, and BeginRun takes that map and writes the starting state. RandomMap can
 * return null, so its result has to be checked before BeginRun gets a reference to it.
 */
#include "realm/RealmEntry.h"

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/UniqueList.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/RandomExtension.h"
#include "platform/SDKManager.h"

namespace qingya::RealmEntry {
namespace {

constexpr int kTrackedEntries = 10;

// An unknown realm gives an empty name.
std::string RealmName(int realm) {
  const auto* row = StaticData::GetInfo<LevelInfo_Info>(realm);
  return row ? row->Name : std::string();
}

}  // namespace

Terms TermsOf(const experience_Info& info) {
  const GameData& role = GameDataManager::Data();
  if (role.roleLevel < info.Level) {
    // Levels count from 1, hence the subtraction before dividing. If a realm had 10 levels, level
    // 20 would give realm 2 and level 21 realm 3.
    return {true, RealmName((info.Level - 1) / GameData::kLevelsPerRealm + 1), info.BattleNum};
  }
  // The enemies grow with the character, so every open secret realm is as hard as the newest.
  const auto* newest = StaticData::GetInfo<experience_Info>(role.RoleLevelRealm() - 1);
  // Falls back on the row at hand when no secret realm has that id.
  return {false, RealmName(role.RoleLevelRealm()), (newest ? *newest : info).BattleNum};
}

// Power equal to BattleNum still counts as too weak.
bool IsTooWeakFor(const experience_Info& info) { return GameDataManager::GetBattlePower() <= info.BattleNum; }

const experience_dt_Info* RandomMap(const experience_Info& info) {
  const int realm = GameDataManager::Data().RoleLevelRealm();
  const auto* map = RandomExtension::PickOne(StaticData::GetInfoListWhere<experience_dt_Info>(
      [&](const experience_dt_Info& row) { return row.MapName == info.ID && Contains(row.Level, realm); }));
  if (!map) Log::Error("秘境{}没有境界{}的地图", info.ID, realm);
  return map;
}

// The leftover run is reset before anything is written, so the reset cannot touch the new run's
// values. Current and maximum hit points come from one reading, so the run starts at full health.
void BeginRun(const experience_Info& info, const experience_dt_Info& map) {
  ExperienceGameDataManager::ResetLeftoverRun();
  ExperienceGameDataManager::SetID(info.ID);
  const int hp = GameDataManager::GetRoleBattleInfo().hp;
  ExperienceGameDataManager::SetMaxHp(hp);
  ExperienceGameDataManager::SetHP(hp);
  ExperienceGameDataManager::SetMapID(map.ID);

  HistoryDataManager::AddExperienceCount(info.ID);
  // Read after the increment, so this entry is included. Entries past kTrackedEntries are still
  // counted but no longer reported.
  const int entries = HistoryDataManager::GetExperienceCount(info.ID);
  const std::string value = fmt::format("secret_times_{}_{}", info.ID, entries);
  if (entries <= kTrackedEntries) SDKManager::TrackUnrecorded("lv", value);
}

}  // namespace qingya::RealmEntry
