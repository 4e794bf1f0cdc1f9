/*
 * Deals hands of main skills for the player's realm. The constructor settles the realm, the row of
 * odds and the realm's talent; each Deal then builds a fresh pool and, card by card, picks a stage
 * and takes a skill near it. A skill can therefore return in a later hand but not within one. Only
 * the talent's countdown is carried from deal to deal here.
 */
#include "growth/MainSkillDeck.h"

#include <algorithm>
#include <utility>

#include "data/records/GameData.h"
#include "data/records/UniqueList.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/FloatExtension.h"
#include "framework/RandomExtension.h"

namespace qingya {
namespace {

using SkillRows = std::vector<const role_skill_Info*>;

// The stage of the first weight, so index 0 means stage 2.
constexpr int kLowestStage = 2;
constexpr int kLowestPoolRealm = 2;
constexpr int kHighestPoolRealm = 9;

/// The row of that step and quality, or else the nearest below.
const dujie2_Info* FindOdds(int step, int quality) {
  const auto rows = StaticData::GetInfoListWhere<dujie2_Info>(
      [=](const dujie2_Info& row) { return row.Level <= step && row.Breakthrough <= quality; });
  if (rows.empty()) {
    Log::Error("dujie2 has no row for level {}, quality {}", step, quality);
    return nullptr;
  }
  // Pairs compare the level first: for step 3 and quality 5, a row (3, 1) beats (2, 5).
  return std::ranges::max(rows, {},
                          [](const dujie2_Info* row) { return std::pair(row->Level, row->Breakthrough); });
}

TalentEffectValue StageTalent(int realm) {
  // Relies on the talent types of successive realms standing in sequence in the enum. Realms past
  // the last of them get an empty value.
  const auto type = static_cast<TalentEffectType>(realm + 1);
  if (type > TalentEffectType::RoleSkillProbability7) return {};
  return TalentDataManager::GetTalentEffectValue(type).value_or(TalentEffectValue{});
}

/// Takes a skill of that stage out of the pool, or of the nearest stage that still has one.
const role_skill_Info* TakeSkill(SkillRows& pool, int stage) {
  const auto distance = [stage](const role_skill_Info* row) {
    // The second member settles ties in favour of the lower stage: when 4 is wanted and only 3 and
    // 5 are left, 3 is taken. The pool must not be empty.
    return std::pair(std::abs(row->SkillStage - stage), row->SkillStage);
  };
  const int nearest = std::ranges::min(pool, {}, distance)->SkillStage;
  SkillRows candidates = pool;
  std::erase_if(candidates, [nearest](const role_skill_Info* row) { return row->SkillStage != nearest; });
  const role_skill_Info* taken = RandomExtension::PickOne(candidates);
  std::erase(pool, taken);
  return taken;
}

}  // namespace

// The realm must be declared ahead of the members computed from it, as members are initialised in
// declaration order. The odds belong to the step below: realm 4 uses step 3, while realm 1 still
// uses step 1.
MainSkillDeck::MainSkillDeck(int quality)
    : realm(GameDataManager::Data().RoleLevelRealm()),
      dujieInfo(FindOdds(std::max(realm - 1, 1), quality)),
      levelValue(StageTalent(realm)),
      // The opening deal does not count towards the talent's chance.
      count(std::max(FloatExtension::ToInt32(levelValue.effectValue1), 1) + 1) {}

std::vector<float> MainSkillDeck::Weights() const {
  if (!dujieInfo) return {};
  return isPromoted ? dujieInfo->PromotedStageWeights() : dujieInfo->StageWeights();
}

SkillRows MainSkillDeck::Deal(int cards) {
  // Asked once per deal, because each call advances the countdown. The stage goes to the first
  // card, after which the exchange leaves 0 and the weights decide.
  int forced = DrawForcedStage();
  const std::vector<float> weights = Weights();
  SkillRows pool = Pool();
  SkillRows hand;
  while (std::ssize(hand) < cards && !pool.empty()) {
    const int stage =
        forced != 0 ? std::exchange(forced, 0) : RandomExtension::GetRandomIndex(weights) + kLowestStage;
    hand.push_back(TakeSkill(pool, stage));
  }
  return hand;
}

int MainSkillDeck::DrawForcedStage() {
  // With an effectValue1 of 3 the countdown starts at 4, so the fourth deal is the first to try
  // its luck, and then every third. It restarts whether or not the try succeeds.
  if (levelValue.effectValue1 == 0 || --count > 0) return 0;
  count = FloatExtension::ToInt32(levelValue.effectValue1);
  const bool isLucky = Random::Range(0.f, 1.f) < levelValue.effectValue2;
  return isLucky ? FloatExtension::ToInt32(levelValue.effectValue3) : 0;
}

SkillRows MainSkillDeck::Pool() const {
  // Realm 1 draws from the skills of realm 2, and realms above 9 from those of realm 9.
  const int poolRealm = std::clamp(realm, kLowestPoolRealm, kHighestPoolRealm);
  const int current = GameDataManager::Data().skillData.mainSkill;
  return StaticData::GetInfoListWhere<role_skill_Info>(
      [=](const role_skill_Info& row) { return row.ID != current && Contains(row.RoleLevel, poolRealm); });
}

}  // namespace qingya
