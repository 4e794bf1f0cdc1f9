/*
 * Changes and reads what the player keeps across lives: soul crystals, the bound version, the skin
 * and the favour of people. Both gains and losses of crystals pass through ChangeAtma, which
 * clamps the balance, queues the record and then tells the listeners, so they see the new balance.
 */
#include "data/records/PlayerRecords.h"

#include <algorithm>

#include "data/records/SavedRange.h"
#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

void ChangeAtma(std::int64_t amount) {
  int& atma = PlayerDataManager::Data().Atma;
  // The sum is formed in 64 bits, so it cannot overflow before it is clamped. A balance of 5 with
  // a change of -8 gives -3 and is stored as 0.
  atma = std::max(0, Saturate(atma + amount));
  PlayerDataManager::Queue();
  EventSystem::Broadcast(Const::Event_AtmaChanage);
}

}  // namespace

PlayerData::PlayerData() { Log::Info("new PlayerData"); }

void PlayerDataManager::AddAtma(AwardSourceType, int num) { ChangeAtma(num); }

bool PlayerDataManager::UseAtma(int num) {
  // Spending a negative amount would pay out: a fault of the price, never of the player.
  if (num < 0) {
    Log::Error("魂晶花费不能为负数:{}", num);
    return false;
  }
  if (Data().Atma < num) return false;
  ChangeAtma(-std::int64_t{num});
  return true;
}

void PlayerDataManager::SetGameVersion(std::string ab) {
  Data().GameVersions = std::move(ab);
  WriteNow();
}

const skin_Info* KnapsackDataManager::GetSkinInfo() {
  const GameItemPtr skin = GetSkin();
  return skin ? FindSavedRow<skin_Info>(skin->id) : nullptr;
}

GameItemPtr KnapsackDataManager::GetSkin() {
  for (const GameItemPtr& item : Data().gameItems) {
    // A saved list may hold null entries, hence the test; the first skin wins.
    if (item && item->type == GameItemType::Skin) return item;
  }
  return nullptr;
}

int NpcDataManager::GetNpcFeelLevel(int id) {
  if (!StaticData::GetInfo<NPC_Info>(id)) return 0;
  // The division keeps its fraction until the rounding: 260 points give 2.6 and so level 3, where
  // whole numbers would give 2.
  return FloatExtension::ToInt32(static_cast<float>(GetNpcFeel(id)) / kFeelPerLevel);
}

void PlayerData::KeepInRange() { SavedRange("PlayerData").AtLeast("Atma", Atma, 0); }

void RoleCreationData::KeepInRange() {
  const SavedRange range("RoleCreationData");
  range.KeepStamp("CharacterCountTime", CharacterCountTime);
  range.KeepStamp("SpiritRootCountTime", SpiritRootCountTime);
}

}  // namespace qingya
