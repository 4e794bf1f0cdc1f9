#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"
#include "framework/DictionaryExtension.h"

namespace qingya {

// Which of the rewards between lives have been claimed. Paying them is up to the screens.

/// The life awards: one for each realm that any life has reached.
struct LifeData {
  int maxRoleLevel = 0;      ///< The best realm, raised the moment it is reached.
  std::vector<int> getList;  ///< Realms whose award has been claimed.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(LifeData, maxRoleLevel, getList)
};

/// `level` is a realm.
class LifeDataManager : public DataManagerBase<LifeData> {
 public:
  static void SetMaxRoleLevel(int level);
  /// That realm's award has been claimed.
  static bool GetIsGet(int level) { return Contains(Data().getList, level); }
  /// Some award, from the second realm up, waits to be claimed.
  static bool GetIsGet();
  /// Marks the award as claimed.
  static void GetAward(int level);
};

struct HistoryTaskData {
  std::vector<int> getTaskList;  ///< Claimed `m_achieve` rows.

  SAVED_RECORD(HistoryTaskData, getTaskList)
};

class HistoryTaskDataManager : public DataManagerBase<HistoryTaskData> {
 public:
  /// The achievement has been claimed.
  static bool IsGet(int id) { return Contains(Data().getTaskList, id); }
  static void ReceiveTask(int id) { AddToSet(&HistoryTaskData::getTaskList, id); }
};

/// The rebirth reward track, from its last reset on.
struct RineeData {
  int playCount = 0;             ///< Deaths.
  std::int64_t openTime = 0;     ///< The start of the period.
  std::int64_t lastVipTime = 0;  ///< When the premium tier opened.
  int vipProgress = 0;           ///< Videos watched to open the premium tier,
  int resetProgress = 0;         ///< and to reset the track.
  OrderedMap<int, bool> awardData;
  OrderedMap<int, bool> vipAwardData;

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(RineeData, playCount, openTime, lastVipTime, vipProgress, resetProgress, awardData,
               vipAwardData)
};

/// `rinne` is a step of the track: the number of deaths that it needs.
class RinneDataManager : public DataManagerBase<RineeData> {
 public:
  static constexpr int kVideosForVip = 3;

  /// The first death also starts the period.
  static void AddPlayCount();
  static void UpdateOpenTime() { Stamp(&RineeData::openTime); }
  static void AddResetProgress() { Add(&RineeData::resetProgress, 1); }

  static void AddVIPProgress();
  static bool IsVip() { return Data().vipProgress >= kVideosForVip; }
  static void OpenVip() { Stamp(&RineeData::lastVipTime); }
  static void CloseVip() { Set(&RineeData::vipProgress, 0); }
  /// The premium tier opened no more than a day ago.
  static bool UpdateVip();

  /// The step's free award, or its premium awards, have been claimed.
  static bool GetAward(int rinne) { return DictionaryExtension::TryGet(Data().awardData, rinne); }
  static bool GetVipAward(int rinne) { return DictionaryExtension::TryGet(Data().vipAwardData, rinne); }
  /// Marks the free award as claimed and, with `isVip`, the premium ones too.
  static void SetAward(int rinne, bool isVip);
};

struct SignData {
  std::int64_t lastSignTime = 0;
  int signDay = 0;  ///< Sign-ins so far.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(SignData, lastSignTime, signDay)
};

class SignDataManager : public DataManagerBase<SignData> {
 public:
  /// Today's sign-in is still open.
  static bool IsGet();
  static void AddSignDay();
};

/// The redeemed gift codes.
struct GiftGode {
  std::vector<std::string> codeList;

  SAVED_RECORD(GiftGode, codeList)
};

class GiftCodeDataManager : public DataManagerBase<GiftGode> {
 public:
  static bool IsCanGet(const std::string& code) { return !Contains(Data().codeList, code); }
  static void AddCode(const std::string& code) { AddToSet(&GiftGode::codeList, code); }
};

}  // namespace qingya
