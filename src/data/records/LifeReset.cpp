#include "data/records/LifeReset.h"

#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PropData.h"
#include "data/records/SavedRow.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"
#include "data/tables/ItemRows.h"

namespace qingya {
namespace {

bool IsSystemProp(const GameItemPtr& prop) {
  const auto* row = FindSavedRow<prop_Info>(prop->id);
  return row && static_cast<PropType>(row->Type) == PropType::System;
}

void ResetCharacter() {
  const GameItemList props = GameDataManager::GetGameItems(GameItemType::Prop);
  GameDataManager::Reset();
  for (const GameItemPtr& prop : props) {
    if (IsSystemProp(prop)) GameDataManager::AddGameItem(prop);
  }
}

}  // namespace

void ResetLifeRecords() {
  // A kill part way must not leave half a new life, nor a character without its system props.
  const SaveManager::Together together;
  ResetCharacter();
  FateDataManager::Reset();
  // Only now: a screen that hears of the new knapsack may ask for an effect, and so refill a cache.
  FateDataManager::ClearData();
  TalentDataManager::ClearData();

  HandDataManager::Reset();
  BoxDataManager::Reset();
  DramaDataManager::Reset();
  GameTaskDataManager::Reset();
  GoldFingerDataManager::Reset();
  TimeTravelDataManager::Reset();
  PropDataManager::Reset();
  DramaRecordDataManager::CleanZXEvent();
  ExperienceDataManager::Reset();
  ExperienceGameDataManager::ResetLeftoverRun();
}

}  // namespace qingya
