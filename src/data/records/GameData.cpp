#include "data/records/GameData.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/records/FateData.h"
#include "data/records/HistoryData.h"
#include "data/records/PropData.h"
#include "data/records/RecordHooks.h"
#include "data/records/RewardRecords.h"
#include "data/records/Saturate.h"
#include "data/records/SavedRange.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;

void SaveAndBroadcast(int event) {
  GameDataManager::Queue();
  EventSystem::Broadcast(event);
}

float PropBonus(PropEffectType type) { return PropDataManager::GetPropEffect(type).effectValue2; }

/// The character carries the fate-scaled base attributes of its level on top of its own gains, so a change of
/// level adds the difference between the two bases.
void MoveToLevel(GameData& role, int level) {
  const auto* from = StaticData::GetInfo<role_attribute_Info>(role.roleLevel);
  const auto* to = StaticData::GetInfo<role_attribute_Info>(level);
  role.roleLevel = level;
  if (!from || !to) return;

  const auto grow = [&](int& attribute, FateEffectType fate, auto column) {
    const std::int64_t newBase = FateDataManager::Scale(fate, to->*column);
    AddSaturating(attribute, newBase - FateDataManager::Scale(fate, from->*column));
  };
  grow(role.physique, FateEffectType::Physique, &role_attribute_Info::Sta);
  grow(role.power, FateEffectType::Strength, &role_attribute_Info::Str);
  grow(role.wisdom, FateEffectType::Wisdom, &role_attribute_Info::Int);
  grow(role.agility, FateEffectType::Agility, &role_attribute_Info::Dex);
}

void AnnounceLevel(const GameData& role) {
  SaveAndBroadcast(Const::Event_RoleInfoChanage);
  LifeDataManager::SetMaxRoleLevel(role.RoleLevelRealm());
}

/// An active gain bonus is always worth at least one point.
int WithGainBonus(int gain) {
  if (FateDataManager::GetValue(FateEffectType::GainProperty) == 0) return gain;
  const int scaled = FateDataManager::Scale(FateEffectType::GainProperty, gain);
  return scaled == gain ? Saturate(std::int64_t{gain} + 1) : scaled;
}

int ScaleMoodChange(int num) {
  if (num < 0) return FateDataManager::Scale(FateEffectType::MoodDownSpeed, num);
  const float factor = 1 + FateDataManager::GetValue(FateEffectType::MoodUpSpeed);
  return ToInt32(PropBonus(PropEffectType::GainExp) + factor * num);
}

int ScaleFairyStoneGain(AwardSourceType source, int gain) {
  if (source == AwardSourceType::Battle)
    gain = FateDataManager::Scale(FateEffectType::BattleGainFairyGain, gain);
  const float factor =
      PropBonus(PropEffectType::GainFairyStone) + 1 + FateDataManager::GetValue(FateEffectType::AllGainFairy);
  return ToInt32(factor * gain);
}

int TopLevel() { return static_cast<int>(StaticData::GetInfoList<role_attribute_Info>().size()); }

/// A worn skill whose id no row knows cannot be put on again, and would have no effect in battle: it stays in
/// the knapsack, like any other saved id without its row, and leaves its slot to one that works.
void TakeOffSkillsWithoutRow(GameKnapsackData& knapsack) {
  // Before the sheets are loaded every id lacks its row; a save that outlives a row is only known after.
  if (StaticData::GetInfoList<skill_Info>().empty()) return;
  for (const GameItemPtr& item : knapsack.skillItems) {
    std::optional<SkillItemData>& skill = item->skillData;
    if (!skill || !skill->isEquiped || StaticData::GetInfo<skill_Info>(item->id)) continue;
    Log::Warning("GameData.knapsackData.skillItems: the worn skill {} has no row, taken off", item->id);
    skill->isEquiped = false;
  }
}

}  // namespace

void GameDataManager::AddAge(int year) {
  AddSaturating(Data().age, year);
  SaveAndBroadcast(Const::Event_RoleInfoChanage);
}

bool GameDataManager::AddRoleExp(int num, int limit) {
  if (num == 0) return false;
  GameData& role = Data();
  AddSaturating(role.roleExp, RoleExpGain(num));

  bool hasLevelledUp = false;
  if (role.IsLastLevelOfRealm()) {
    role.roleExp = std::min(role.roleExp, limit);
  } else if (role.roleExp >= limit) {
    hasLevelledUp = AddRoleLevel(1);
  }
  SaveAndBroadcast(Const::Event_RoleInfoChanage);
  return hasLevelledUp;
}

bool GameDataManager::IsTopLevel() { return Data().roleLevel >= TopLevel(); }

bool GameDataManager::AddRoleLevel(int num) {
  GameData& role = Data();
  if (num == 0 || IsTopLevel()) return false;

  MoveToLevel(role, std::clamp(Saturate(std::int64_t{role.roleLevel} + num), 1, TopLevel()));
  role.roleExp = 0;
  HistoryDataManager::AddUpgradCount(role.roleLevel, 1);
  AnnounceLevel(role);
  return true;
}

void GameDataManager::SetRoleLevel(int num) {
  MoveToLevel(Data(), num);
  AnnounceLevel(Data());
}

void GameDataManager::SetProperty(int power, int physique, int wisdom, int agility) {
  GameData& role = Data();
  role.power = power;
  role.physique = physique;
  role.wisdom = wisdom;
  role.agility = agility;
  Queue();
}

void GameDataManager::AddAttribute(int GameData::*attribute, PropertyChangeType type, int num) {
  if (num == 0) return;
  AddSaturating(Data().*attribute, AttributeGain(type, num));
  SaveAndBroadcast(Const::Event_RoleInfoChanage);
}

void GameDataManager::AddMood(int num) {
  if (num == 0) return;
  RecordHooks::Instance().playSound(num < 0 ? "sad" : "happy");
  int& mood = Data().mood;
  AddSaturating(mood, MoodChange(num));
  mood = std::clamp(mood, 0, GameData::kMaxMood);
  SaveAndBroadcast(Const::Event_RoleInfoChanage);
}

void GameDataManager::AddForTrune(int count) {
  SetTrune(std::min(Saturate(std::int64_t{Data().fortune} + count), GameData::kMaxFortune));
}

void GameDataManager::SetTrune(int num) {
  Data().fortune = num;
  SaveAndBroadcast(Const::Event_RoleInfoChanage);
}

void GameDataManager::AddFairyStone(AwardSourceType type, int num) {
  if (num == 0) return;
  int& stones = Data().fairyStone;
  AddSaturating(stones, FairyStoneGain(type, num));
  stones = std::max(stones, 0);
  SaveAndBroadcast(Const::Event_FairyStoneChanage);
}

int GameDataManager::FairyStoneGain(AwardSourceType type, int num) {
  return num > 0 ? ScaleFairyStoneGain(type, num) : num;
}

int GameDataManager::AttributeGain(PropertyChangeType type, int num) {
  const bool earnsBonus = num > 0 && type != PropertyChangeType::Fate;
  return earnsBonus ? WithGainBonus(num) : num;
}

int GameDataManager::MoodChange(int num) { return ScaleMoodChange(num); }

int GameDataManager::RoleExpGain(int num) {
  return FateDataManager::Scale(FateEffectType::ExpGainSpeed, num);
}

bool GameDataManager::UseFairyStone(int num) {
  // Spending a negative amount would pay out: a fault of the price, never of the player.
  if (num < 0) {
    Log::Error("仙石花费不能为负数:{}", num);
    return false;
  }
  if (num == 0) return true;
  if (!IsHaveFairyStone(num)) return false;
  AddSaturating(Data().fairyStone, -std::int64_t{num});
  SaveAndBroadcast(Const::Event_FairyStoneChanage);
  return true;
}

void GameDataManager::SetSpiritRoot(const std::array<int, 5>& root) {
  const auto [jin, huo, mu, shui, tu] = root;
  Set(&GameData::spiritRoot, {.jin = jin, .mu = mu, .shui = shui, .huo = huo, .tu = tu});
}

void GameDataManager::AddSpiritRoot(const SpiritRootData& data) {
  for (const SpiritRootType type : kSpiritRootTypes) Data().spiritRoot.Add(type, data.Get(type));
  Queue();
}

void GameDataManager::AddMaxSpiritRoot(int num) {
  SpiritRootData& roots = Data().spiritRoot;
  roots.Add(roots.MaxType(), num);
  Queue();
}

void GameData::KeepInRange() {
  const SavedRange range("GameData");
  range.Keep("roleLevel", roleLevel, 1, SavedRange::TopLevel());
  range.AtLeast("roleExp", roleExp, 0);
  range.Keep("age", age, 0, SavedRange::LastAge());
  range.Keep("startAge", startAge, 0, age);
  // Ill luck may sink below the lowest luck row, which starts at 0, but no story window tells it apart from a
  // fortune far below that.
  range.Keep("fortune", fortune, -kMaxFortune, kMaxFortune);
  range.Keep("mood", mood, 0, kMaxMood);
  range.AtLeast("fairyStone", fairyStone, 0);
  // A quality that has no row has no frame in the knapsack.
  for (const GameItemList* list : {&knapsackData.equipItems, &knapsackData.skillItems}) {
    for (const GameItemPtr& item : *list) {
      range.Keep("quality", item->quality, SavedRange::LowestQuality(), SavedRange::TopQuality());
    }
  }
  TakeOffSkillsWithoutRow(knapsackData);
}

}  // namespace qingya
