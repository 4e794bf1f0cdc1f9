/*
 * Runs the free challenge of the secret realms and the state of one run: hit points, buffs,
 * blessings, skills and loot. Changes go into the saved records first and are then broadcast, so
 * listeners read the new values. Blessing effects are summed from the saved list into a cache for
 * the current process, which is not saved and must be rebuilt whenever the list changes. The
 * maximum hit points draw on both that cache and the buffs, and every change of hit points made
 * through SetHP is limited by them.
 */
#include "data/records/ExperienceData.h"

#include <algorithm>
#include <map>

#include "data/records/RecordHooks.h"
#include "data/records/SavedRange.h"
#include "data/records/SavedRow.h"
#include "data/tables/RealmRows.h"
#include "framework/DictionaryExtension.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"
#include "framework/TimeUtil.h"

namespace qingya {
namespace {

using BlessCache = std::map<ExperienceBlessEffectType, float>;

/// The last parameter of a blessing is only shown.
constexpr std::size_t kEffectsPerBlessing = 3;

// Fairy stones add the found amount, but a prop rises by one whatever its count: 3 held and 5
// found gives 4. Other types are logged and left unchanged.
void MergeLoot(GameItemData& held, const GameItemData& found) {
  if (held.type == GameItemType::Currency_FairyStone) {
    AddSaturating(held.count, found.count);
  } else if (held.type == GameItemType::Prop) {
    AddSaturating(held.count, 1);
  } else {
    LogDuplicateItem(held.type);
  }
}

}  // namespace

bool ExperienceDataManager::UseCount() {
  if (!IsChallenge()) return false;
  SetCount(0);
  return true;
}

void ExperienceDataManager::SetCount(int count) {
  Set(&ExperienceData::count, count);
  RecordHooks::Instance().updateRedPoint(RedPointType::Experience);
}

void ExperienceDataManager::UpdateCount() {
  // With no free challenge left, 599 seconds after leaving a run changes nothing and 600 gives one
  // back. The count is set to 1, not raised, so waiting longer earns no more.
  if (!IsChallenge() && SecondsSince(&ExperienceData::time) >= kCooldownSeconds) SetCount(1);
}

void ExperienceDataManager::AddLevel(int level) {
  Data().levelList.push_back(level);
  Queue();
}

bool ExperienceGameData::DropEmptyEntries() {
  // Joined with + rather than ||, so that both lists are always purged. Later code such as
  // GetBlessIdList dereferences the entries without a null check.
  const std::size_t dropped = std::erase(gameItems, nullptr) + std::erase(blessList, nullptr);
  return dropped > 0;
}

void ExperienceGameDataManager::ResetLeftoverRun() {
  // Without a run there is nothing to forget, and the immediate write of Reset is spared.
  if (Data().id != 0) Reset();
}

int ExperienceGameDataManager::GetMaxHp() {
  // The two bonuses are added, not multiplied: 0.2 from blessings and 0.3 from buffs turn 1000
  // into 1500, not 1560.
  const float bonus =
      GetBlessEffect(ExperienceBlessEffectType::MaxHp) + GetAdventureBuff(ExperienceBuff::MaxHp);
  // Never below one: the run's shares of it, such as the wounded share, divide by it.
  return std::max(1, FloatExtension::ToInt32((bonus + 1) * Data().maxHp));
}

void ExperienceGameDataManager::SetHP(int hp) {
  Set(&ExperienceGameData::hp, std::max(0, std::min(hp, GetMaxHp())));
  EventSystem::Broadcast(Const::Event_ExperienceHpChanage);
}

void ExperienceGameDataManager::AddHp(int hp) {
  // Summed in 64 bits, so a large heal cannot wrap round before SetHP limits it.
  SetHP(Saturate(std::int64_t{Data().hp} + hp));
  EventSystem::Broadcast(Const::Event_ExperienceRecoverHp);
}

void ExperienceGameDataManager::AddBuff(ExperienceBuff type, float value) {
  // The buff must be in place before the healing, which is capped by GetMaxHp. At 1000 of 1000
  // without other bonuses, 0.2 raises the maximum to 1200 and then heals 200; healing first would
  // be cut off at 1000.
  Data().buffDic[type] += value;
  Log::Info("添加Buff");
  if (type == ExperienceBuff::MaxHp && value > 0) AddHp(FloatExtension::ToInt32(Data().maxHp * value));
  Queue();
  EventSystem::Broadcast(Const::Event_ExperienceBuffChanage);
}

float ExperienceGameDataManager::GetBlessEffect(ExperienceBlessEffectType type) {
  if (Data().blessList.empty()) return 0;  // Whatever an earlier run has left in the cache.
  if (RunLocal<BlessCache>().empty()) UpdateBlessEffect();
  return DictionaryExtension::TryGet(RunLocal<BlessCache>(), type);
}

void ExperienceGameDataManager::AddBlessBuff(const GameItemPtr& itemData) {
  if (!itemData) return;
  const std::string& faction = Data().skillTypeID;
  const auto& blessing = itemData->blessData;
  // Blessings taken before a faction is chosen are kept but not counted.
  if (!faction.empty() && blessing && blessing->type == faction) {
    Add(&ExperienceGameData::blessTypeCount, 1);
  }
  Data().blessList.push_back(itemData);
  Queue();
  // Has to follow the push, since the rebuild reads the list.
  UpdateBlessEffect();
  EventSystem::Broadcast(Const::Event_ExperienceBuffChanage);
}

std::vector<int> ExperienceGameDataManager::GetBlessIdList() {
  std::vector<int> ids;
  for (const GameItemPtr& blessing : Data().blessList) ids.push_back(blessing->id);
  return ids;
}

void ExperienceGameDataManager::UpdateBlessEffect() {
  Log::Info("更新赐福效果");
  // Effects are added up below, so sums left from before would count twice.
  Clean();
  for (const int id : GetBlessIdList()) {
    const auto* blessing = FindSavedRow<fate_mj_Info>(id);
    if (!blessing) continue;
    const TextList parameters = blessing->Params();
    for (std::size_t i = 0; i < std::min(blessing->EffectType.size(), kEffectsPerBlessing); ++i) {
      const auto type = static_cast<ExperienceBlessEffectType>(blessing->EffectType[i]);
      Log::Guard("赐福参数有误:",
                 [&] { RunLocal<BlessCache>()[type] += StringExtension::ToFloat(parameters[i]); });
    }
  }
}

void ExperienceGameDataManager::Clean() { RunLocal<BlessCache>().clear(); }

void ExperienceGameDataManager::AddSkill(int id) {
  if (AddToSet(&ExperienceGameData::skillList, id))
    EventSystem::Broadcast(Const::Event_ExperienceBuffChanage);
}

void ExperienceGameDataManager::AddGameItemAward(const GameItemPtr& data) {
  if (!data) return;
  GameItemList& loot = Data().gameItems;
  // Wearable pieces are never merged, so each keeps an entry of its own.
  const GameItemPtr held = data->IsWearable() ? nullptr : FindGameItem(loot, data->type, data->id);
  if (held) {
    MergeLoot(*held, *data);
  } else {
    loot.push_back(ToKeptItem(data));
  }
  Queue();
  EventSystem::Broadcast(Const::Event_ExperienceAwardChanage);
}

void ExperienceData::KeepInRange() {
  const SavedRange range("ExperienceData");
  range.Keep("count", count, 0, 1);
  range.KeepStamp("time", time);
}

void ExperienceGameData::KeepInRange() {
  const SavedRange range("ExperienceGameData");
  // The maximum is kept as saved: `GetMaxHp`, which play reads and divides by, is never below one.
  range.AtLeast("maxHp", maxHp, 0);
  // Only the floor is set here; the upper limit is applied by the next SetHP.
  range.AtLeast("hp", hp, 0);
  range.AtLeast("exitRecover", exitRecover, 0);
  range.AtLeast("recoverCount", recoverCount, 0);
  range.AtLeast("blessTypeCount", blessTypeCount, 0);
}

}  // namespace qingya
