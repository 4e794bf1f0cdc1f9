#pragma once

#include <cstdint>
#include <string>

#include "data/records/DataManagerBase.h"
#include "data/records/GameItemData.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"
#include "framework/DictionaryExtension.h"

namespace qingya {

struct skin_Info;

// What the player owns across all lives.

struct PlayerData {
  PlayerData();

  std::string PlayerId;
  int Atma = 0;  ///< Soul crystals, the currency between lives.
  bool IsNewPlayer = true;
  std::string GameVersions;  ///< The design variant that the player is bound to.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(PlayerData, PlayerId, Atma, IsNewPlayer, GameVersions)
};

class PlayerDataManager : public DataManagerBase<PlayerData> {
 public:
  /// A loss stops at 0.
  static void AddAtma(AwardSourceType source, int num);
  /// False, and nothing is spent, when there are too few.
  static bool UseAtma(int num);

  static void SetIsNewPlayer(bool isNew) { Set(&PlayerData::IsNewPlayer, isNew); }
  static void SavePlayerID(std::string id) { Set(&PlayerData::PlayerId, std::move(id)); }
  static std::string GetGameVersion() { return Data().GameVersions; }
  static void SetGameVersion(std::string ab);
};

/// The items that are kept across lives: the skins.
struct KnapsackData {
  GameItemList gameItems;

  SAVED_RECORD(KnapsackData, gameItems)
};

class KnapsackDataManager : public DataManagerBase<KnapsackData> {
 public:
  /// False when this very object is already kept.
  static bool AddGameItem(const GameItemPtr& data) {
    return data && AddToSet(&KnapsackData::gameItems, data);
  }
  /// The skin that dresses the character, or null.
  static GameItemPtr GetSkin();
  /// Its row, or null.
  static const skin_Info* GetSkinInfo();
};

/// The favour of the story's people.
struct NpcData {
  OrderedMap<int, int> npcFeel;  ///< Points, by `NPC` row.

  SAVED_RECORD(NpcData, npcFeel)
};

class NpcDataManager : public DataManagerBase<NpcData> {
 public:
  static constexpr int kFeelPerLevel = 100;

  static void AddNpcFeel(int id, int feel) { Add(&NpcData::npcFeel, id, feel); }
  static int GetNpcFeel(int id) { return DictionaryExtension::TryGet(Data().npcFeel, id); }
  /// The favour in levels, rounded; 0 for an id without a row.
  static int GetNpcFeelLevel(int id);
};

/// When a video last unlocked the extra slots of two steps of character creation; 0 for never.
struct RoleCreationData {
  std::int64_t CharacterCountTime = 0;
  std::int64_t SpiritRootCountTime = 0;

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(RoleCreationData, CharacterCountTime, SpiritRootCountTime)
};

class RoleCreationDataManager : public DataManagerBase<RoleCreationData> {
 public:
  static void SetCharacterCountTime(std::int64_t time) { Set(&RoleCreationData::CharacterCountTime, time); }
  static void SetSpiritRootCountTime(std::int64_t time) { Set(&RoleCreationData::SpiritRootCountTime, time); }
};

}  // namespace qingya
