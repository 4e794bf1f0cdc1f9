/*
 * Builds the starting character straight into the records, in one pass from `Build`, and returns
 * nothing. Base attributes for the current role level go in first, then the flat additions of
 * fates and talents, then the head start of the rebirth talent. Spirit roots, fairy stones,
 * equipment and the waiting backpack items follow, and the tasks are initialised last. The steps
 * share no variables and work only through the record managers.
 */
#include "growth/NewLife.h"

#include <algorithm>

#include "data/records/DramaData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/FloatExtension.h"
#include "growth/HeadStart.h"

namespace qingya::NewLife {
namespace {

using FloatExtension::ToInt32;

constexpr int kLowestFortune = 31;
constexpr int kTopQuality = 6;

int FateAmount(FateEffectType type) { return ToInt32(FateDataManager::GetValue(type)); }

int TalentAmount(TalentEffectType type) { return ToInt32(TalentDataManager::GetValue(type)); }

void SetBaseAttributes() {
  const int level = GameDataManager::Data().roleLevel;
  const auto* base = StaticData::GetInfo<role_attribute_Info>(level);
  // Without a row for the level the attributes are not set, but `Build` still runs the steps after
  // this one.
  if (!base) return Log::Error("role_attribute has no row {}", level);
  // The arguments go by position: strength, physique, wisdom, agility. Each is scaled by its own
  // fate effect.
  GameDataManager::SetProperty(FateDataManager::Scale(FateEffectType::Strength, base->Str),
                               FateDataManager::Scale(FateEffectType::Physique, base->Sta),
                               FateDataManager::Scale(FateEffectType::Wisdom, base->Int),
                               FateDataManager::Scale(FateEffectType::Agility, base->Dex));
}

// These flat amounts come on top of a base that the fates have already scaled, and are not scaled
// themselves.
void AddFateAttributes() {
  GameDataManager::AddPower(PropertyChangeType::Fate, FateAmount(FateEffectType::InitialStrength));
  GameDataManager::AddWisdom(PropertyChangeType::Fate, FateAmount(FateEffectType::InitialWisdom));
  GameDataManager::AddAgility(PropertyChangeType::Fate, FateAmount(FateEffectType::InitialAgility));
  GameDataManager::AddPhysique(PropertyChangeType::Fate, FateAmount(FateEffectType::InitialPhysique));
}

void AddTalentAttributes() {
  GameDataManager::AddPower(PropertyChangeType::Talent, TalentAmount(TalentEffectType::InitialStrength));
  GameDataManager::AddWisdom(PropertyChangeType::Talent, TalentAmount(TalentEffectType::InitialWisdom));
  GameDataManager::AddAgility(PropertyChangeType::Talent, TalentAmount(TalentEffectType::InitialAgility));
  GameDataManager::AddPhysique(PropertyChangeType::Talent, TalentAmount(TalentEffectType::InitialPhysique));
}

void ApplyRebirthTalent() {
  const auto rebirth = TalentDataManager::GetTalentEffectValue(TalentEffectType::RinneRebirth);
  if (!rebirth) return;
  // The effect values are read by position, in the same order in which `TimeTravel::GetOffer`
  // reads its row's parameters.
  const HeadStart start{.age = ToInt32(rebirth->effectValue1),
                        .roleLevel = ToInt32(rebirth->effectValue2),
                        .quality = ToInt32(rebirth->effectValue3),
                        .attributeBonus = ToInt32(rebirth->effectValue4)};
  start.Apply();
}

void GiveFateGifts() {
  GameDataManager::AddSpiritRoot({.jin = FateAmount(FateEffectType::Jin),
                                  .mu = FateAmount(FateEffectType::Mu),
                                  .shui = FateAmount(FateEffectType::Shui),
                                  .huo = FateAmount(FateEffectType::Huo),
                                  .tu = FateAmount(FateEffectType::Tu)});
  GameDataManager::AddFairyStone(AwardSourceType::InitialFairy, FateAmount(FateEffectType::InitialFairy));
  // The qualities of two such fates add up, as all effects do.
  const int quality = std::min(FateAmount(FateEffectType::Level6AllEquip), kTopQuality);
  // Zero means that no fate grants equipment, so nothing is put on. Effects of 4 and 3 would make
  // 7 and are worn as quality 6.
  if (quality > 0) WearRandomEquipment(quality);
}

/// What the knapsack has no room for waits for another life.
void DeliverSystemBackpack() {
  // The loop walks a temporary copy of the list, so discarding an item from the record cannot
  // disturb the iteration.
  for (const GameItemPtr& item : GameItemList(SystemShopDataManager::Data().backpackList)) {
    // An item is discarded only after the knapsack has accepted it, so a refused one stays in the
    // system backpack.
    if (item && GameDataManager::AddGameItem(item)) SystemShopDataManager::DiscardGameItem(item);
  }
}

}  // namespace

void Build(int portraitId) {
  // A life whose character file was lost has left its year plan behind, which would not fit a newborn.
  DramaDataManager::SetDramaTypeList({});
  GameDataManager::SetLooksID(portraitId);
  // The upper bound is exclusive, so the + 1 lets `kMaxFortune` itself be drawn.
  GameDataManager::SetTrune(Random::Range(kLowestFortune, GameData::kMaxFortune + 1));
  SetBaseAttributes();
  AddFateAttributes();
  AddTalentAttributes();
  ApplyRebirthTalent();
  GiveFateGifts();
  DeliverSystemBackpack();
  GameTaskDataManager::InitTask();
}

}  // namespace qingya::NewLife
