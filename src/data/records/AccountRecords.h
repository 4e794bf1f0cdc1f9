#pragma once

#include <string>
#include <string_view>

#include "data/records/DataManagerBase.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"

namespace qingya {

// The records of the device and of the outside services. The game never resets them.

struct AccountData {
  std::string OpenId;  ///< The player's id at the game store.

  // The advertising campaign that brought the player.
  std::string Click_id;
  std::string Projectid;
  std::string Promotionid;
  std::string Creativetype;
  std::string Query;

  SAVED_RECORD(AccountData, OpenId, Click_id, Projectid, Promotionid, Creativetype, Query)
};

class AccountDataManager : public DataManagerBase<AccountData> {
 public:
  /// Written at once.
  static void SaveOpenId(std::string id);
  static void SaveId(std::string clickId, std::string projectId, std::string promotionId,
                     std::string creativeType);
  /// Keeps the member "query" of a JSON object, when it has one.
  static void SaveQuery(std::string_view query);

  // The display name and the address of the avatar come with each login, and are not saved.
  static const std::string& Name();
  static const std::string& Head();
  static void SetName(std::string name);
  static void SetHead(std::string head);
};

struct OptionsData {
  static constexpr int kMaxVolume = 100;

  int MusicVolume = kMaxVolume;
  int SoundVolume = kMaxVolume;
  bool IsMusic = true;
  bool IsSound = true;

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(OptionsData, MusicVolume, SoundVolume, IsMusic, IsSound)
};

class OptionsDataManager : public DataManagerBase<OptionsData> {
 public:
  static void SetMusicStatus(bool isOn) { Set(&OptionsData::IsMusic, isOn); }
  static void SetSoundEffectStatus(bool isOn) { Set(&OptionsData::IsSound, isOn); }
  static void SetMusicVolume(int volume) { Set(&OptionsData::MusicVolume, volume); }
  static void SetSoundVolume(int volume) { Set(&OptionsData::SoundVolume, volume); }
};

struct SDKData {
  bool isShowPrivacy = false;  ///< The privacy terms have been accepted.

  SAVED_RECORD(SDKData, isShowPrivacy)
};

class SDKDataManager : public DataManagerBase<SDKData> {
 public:
  static void SetShowPrivacy(bool isShow) { Set(&SDKData::isShowPrivacy, isShow); }
};

/// The once-only analytics values that have been sent.
struct TrackEventData {
  OrderedMap<std::string, int> eventDic;

  SAVED_RECORD(TrackEventData, eventDic)
};

class TrackEventDataManager : public DataManagerBase<TrackEventData> {
 public:
  static bool IsCanTrack(const std::string& key) { return Data().eventDic.count(key) == 0; }
  static void AddEvent(const std::string& key) { Update(Data().eventDic[key], 1); }
};

/// The two rewards of a mini-game platform: whether each has been earned, and claimed.
struct DouYinData {
  bool isSideBar = false;
  bool isSideBarGet = false;
  bool isAddDesktop = false;
  bool isGetDesktop = false;

  SAVED_RECORD(DouYinData, isSideBar, isSideBarGet, isAddDesktop, isGetDesktop)
};

class DouYinDataManager : public DataManagerBase<DouYinData> {
 public:
  static void SetIsSideBarEnter(bool isSideBar);
  static void SetAddDesktop();
  /// Both mark the reward as claimed.
  static void GetSideBarAward();
  static void GetDesktopAward();
};

}  // namespace qingya
