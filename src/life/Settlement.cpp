/*
 * Closes a life: compares it with the stored records, works out the soul crystals and picks an
 * epitaph. SettleLife drives the steps, and their order matters, because the play count must rise
 * before anything asks whether this is the first life. The three standings each give a factor, and
 * the sum of the factors sets both the payment and the score that selects the epitaph. Records,
 * seen epitaphs and the payment are written through the data managers as the steps run.
 */
#include "life/Settlement.h"

#include <fmt/format.h>

#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/MetaRows.h"
#include "framework/FloatExtension.h"
#include "framework/RandomExtension.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kRecordHeldFactor = 0.3f;
constexpr float kRecordMissedFactor = -0.1f;
constexpr int kFirstEpitaph = 1;

/// A life that began late and ended soon earns only a share, or rebirth at a high level would be free money.
struct ShortLife {
  // Inclusive: a life of exactly this many years still falls under the share.
  int mostYears;
  float share;
};
// Must stay in ascending order of years, because Payment takes the first entry that fits.
constexpr ShortLife kShortLives[] = {{4, 0.1f}, {14, 0.5f}};

// Valid only after SettleLife has counted this death, when the first life stands at 1.
bool IsFirstLife() { return HistoryDataManager::Data().playCount <= 1; }

void RaiseBestAttributes(const GameData& character) {
  HistoryDataManager::SetMaxProperty(PropertyType::Power, character.power);
  HistoryDataManager::SetMaxProperty(PropertyType::Agility, character.agility);
  HistoryDataManager::SetMaxProperty(PropertyType::Intelligence, character.wisdom);
  HistoryDataManager::SetMaxProperty(PropertyType::Physique, character.physique);
}

// The record arrives by value, so the comparison is with the best of earlier lives even though
// raiseRecord then changes it. An equal value leaves the record alone.
Standing Challenge(int value, int record, void (*raiseRecord)(int)) {
  if (value <= record) return value == record ? Standing::Equal : Standing::Worse;
  raiseRecord(value);
  return Standing::Better;
}

// Drawing level counts as holding the record. Three standings therefore add up to between -0.3 and
// 0.9.
float FactorOf(Standing standing) {
  return standing == Standing::Worse ? kRecordMissedFactor : kRecordHeldFactor;
}

int Payment(const GameData& character, float factorSum) {
  const auto* level = FindSavedRow<EXP_Info>(character.roleLevel);
  // The factors change a base of one. With two records held and one missed the sum is 0.5, so a
  // level worth 100 souls pays about 150. A level without a row pays nothing.
  const int soul = level ? FloatExtension::ToInt32((factorSum + 1) * level->Soul) : 0;
  // A life that started at age 0 is paid in full, however short it was.
  if (character.startAge == 0) return soul;
  for (const auto [mostYears, share] : kShortLives) {
    // Ten years lived is over 4 but within 14, so half is paid.
    if (character.age - character.startAge <= mostYears) return FloatExtension::ToInt32(soul * share);
  }
  return soul;
}

/// No epitaph comes twice before all that fit the score have been seen.
const death_Info* DrawEpitaph(float score) {
  // Both bounds are exclusive, so a score that equals a bound does not fit that row. Rows with
  // fewer than two bounds are passed over.
  const auto fitting = StaticData::GetInfoListWhere<death_Info>([score](const death_Info& row) {
    return row.Section.size() >= 2 && row.Section[0] < score && score < row.Section[1];
  });
  if (fitting.empty()) {
    Log::Info("没有合适的区间值");
    return StaticData::GetInfo<death_Info>(kFirstEpitaph);
  }
  auto unseen = fitting;
  std::erase_if(unseen,
                [](const auto* row) { return Contains(HistoryDataManager::Data().deathIdList, row->ID); });
  // All fitting rows have been shown, so the seen list is reset and the draw starts again from the
  // full set. This also keeps the list given to PickOne from being empty.
  if (unseen.empty()) {
    HistoryDataManager::CleanDeathID();
    unseen = fitting;
  }
  const death_Info* row = RandomExtension::PickOne(unseen);
  HistoryDataManager::AddDeathID(row->ID);
  return row;
}

std::string Epitaph(float score) {
  const auto* row = IsFirstLife() ? StaticData::GetInfo<death_Info>(kFirstEpitaph) : DrawEpitaph(score);
  return row ? fmt::to_string(fmt::join(row->Des, "，")) : std::string();
}

void TrackAge(int age) {
  // Ages are rounded down to the start of a bucket, and buckets widen with age: 37 is reported as
  // 36, 123 as 120 and 230 as 225.
  const int bucketWidth = age <= 50 ? 2 : age <= 200 ? 5 : 25;
  const int bucket = age - age % bucketWidth;
  if (IsFirstLife()) SDKManager::TrackOnce("lv", fmt::format("first_turn_age_{}", bucket));
  SDKManager::TrackEvent("lv", fmt::format("turn_age_{}", bucket));
}

}  // namespace

Settlement SettleLife() {
  const GameData& character = GameDataManager::Data();
  const HistoryData& best = HistoryDataManager::Data();
  // Comes first because the epitaph and the tracking below both depend on the new count.
  HistoryDataManager::AddPlayCount();
  RaiseBestAttributes(character);

  const int battlePower = FloatExtension::ToInt32(GameDataManager::GetBattlePower());
  Settlement result;
  result.age = Challenge(character.age, best.maxAge, HistoryDataManager::SetMaxAge);
  result.battle = Challenge(battlePower, best.maxBattle, HistoryDataManager::SetBattle);
  result.realm =
      Challenge(character.RoleLevelRealm(), best.maxRoleLevel, HistoryDataManager::SetMaxRoleLevel);

  const float factorSum = FactorOf(result.age) + FactorOf(result.battle) + FactorOf(result.realm);
  result.soul = Payment(character, factorSum);
  // Scales the sum to the range of about -30 to 90 in which the epitaph rows' sections are
  // compared.
  result.epitaph = Epitaph(factorSum * 100);
  // Paid now, so that closing the game on the death screen loses nothing.
  PlayerDataManager::AddAtma(AwardSourceType::Die, result.soul);

  TrackAge(character.age);
  EggDataManager::SetIsGet(false);
  return result;
}

}  // namespace qingya
