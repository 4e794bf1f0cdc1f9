/*
 * Draws random hands of table rows for a new character. Portraits, natures and fates pass through
 * UnlockUpTo, which may add to the player's unlocked rows, then Available, which filters the
 * table, and then DrawHand; roots go to DrawHand straight from their table. Talents steer this in
 * two ways: by how many rows should be unlocked, and by naming the tiers of the first cards.
 * Pity::Roll returns such tiers in the form that the forcedTiers parameters take.
 */
#include "growth/CreationDraws.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "framework/RandomExtension.h"

namespace qingya::CreationDraws {
namespace {

using FloatExtension::ToInt32;

constexpr int kTopTier = 6;
constexpr int kOtherPortraitsOnReel = 11;
// Values of a sheet's `Lock` column.
constexpr int kUnlockable = 0;
constexpr int kAvailable = 1;

template <class Row>
using Rows = std::vector<const Row*>;

template <class Row>
const Row* TakeRandom(Rows<Row>& pool) {
  // The pool must hold at least one row, which the callers check first.
  const auto place = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
  const Row* row = *place;
  pool.erase(place);
  return row;
}

/// As many as there are, when there are fewer.
template <class Row>
Rows<Row> TakeRandom(Rows<Row> pool, int count) {
  Rows<Row> taken;
  while (std::ssize(taken) < count && !pool.empty()) taken.push_back(TakeRandom(pool));
  return taken;
}

template <class Row>
Rows<Row> Available(const std::vector<int>& unlocked) {
  return StaticData::GetInfoListWhere<Row>(
      [&](const Row& row) { return row.Lock == kAvailable || Contains(unlocked, row.ID); });
}

/// Unlocks random rows until `total` are unlocked.
template <class Row>
void UnlockUpTo(float total, const std::vector<int>& unlocked, void (*unlock)(const std::vector<int>&)) {
  const auto candidates = StaticData::GetInfoListWhere<Row>(
      [&](const Row& row) { return row.Lock == kUnlockable && !Contains(unlocked, row.ID); });
  std::vector<int> ids;
  // `total` is a target, not an increase: a total of 5 with 3 already unlocked adds 2. When the
  // target is already met the count is zero or negative, and TakeRandom takes nothing.
  for (const Row* row : TakeRandom(candidates, ToInt32(total) - std::ssize(unlocked))) ids.push_back(row->ID);
  if (!ids.empty()) unlock(ids);
}

// Sorts the rows into one pool per tier and takes each card out of its pool, which is what rules
// out repeats. A forced tier belongs to the card with the same index and ignores the weights; if
// its pool is empty, the card is drawn by weight like the others.
template <class Row>
Rows<Row> DrawHand(const Rows<Row>& rows, TierColumn column, int count,
                   const std::vector<int>& forcedTiers = {}) {
  const auto tiers = StaticData::GetInfoList<face_1_Info>();
  std::map<int, Rows<Row>> pools;
  for (const Row* row : rows) pools[row->Type].push_back(row);
  const auto weightOf = [&](const face_1_Info* tier) {
    // An empty tier weighs nothing, so its chance passes to the rest: of weights 50, 30 and 20,
    // once the first tier runs out, the others stand at 60% and 40%.
    return pools[tier->Type].empty() ? 0 : tier->*column;
  };

  Rows<Row> hand;
  for (int card = 0; card < count; ++card) {
    if (card < std::ssize(forcedTiers) && !pools[forcedTiers[card]].empty()) {
      hand.push_back(TakeRandom(pools[forcedTiers[card]]));
    } else if (std::ranges::any_of(tiers, [&](const face_1_Info* tier) { return weightOf(tier) > 0; })) {
      hand.push_back(TakeRandom(pools[tiers[RandomExtension::GetRandomIndex(tiers, weightOf)]->Type]));
    }
  }
  return hand;
}

bool IsLucky(const TalentEffectValue& talent) { return Random::Range(0.f, 1.f) <= talent.effectValue2; }

std::vector<int> ForcedFateTiers() {
  const auto odds = TalentDataManager::GetTalentEffectValue(TalentEffectType::FateProbability);
  if (!odds || !IsLucky(*odds) || odds->effectValue1 <= 0) return {};
  // The luck was rolled once for the whole list. An effectValue1 of 1.5 and an effectValue3 of 4
  // give two cards of tier 4.
  return std::vector<int>(static_cast<std::size_t>(std::ceil(odds->effectValue1)),
                          ToInt32(odds->effectValue3));
}

// One talent serves two draws: effectValue1 is the target for portraits, effectValue2 the one for
// natures.
TalentEffectValue LooksUnlocks() {
  return TalentDataManager::GetTalentEffectValue(TalentEffectType::UnlockLook).value_or(TalentEffectValue{});
}

}  // namespace

std::vector<int> Pity::Roll() {
  ++randomCount;
  const auto pity = TalentDataManager::GetTalentEffectValue(talent);
  // With an effectValue1 of 10, the first ten rolls give nothing and the eleventh is the first
  // that can hit. A miss leaves the counter alone, so each later roll tries again.
  if (!pity || pity->effectValue1 >= randomCount || !IsLucky(*pity)) return {};
  // Restarts at 1, not 0, so in that example the next hit can come ten rolls after this one.
  randomCount = 1;
  std::vector<int> tiers(forcedCards);
  // The upper bound is exclusive, so the top tier itself can come up: an effectValue3 of 5 gives 5
  // or 6.
  for (int& tier : tiers) tier = Random::Range(ToInt32(pity->effectValue3), kTopTier + 1);
  return tiers;
}

std::vector<float> TierWeights(TierColumn column) {
  std::vector<float> weights;
  for (const face_1_Info* tier : StaticData::GetInfoList<face_1_Info>()) weights.push_back(tier->*column);
  return weights;
}

const roleImage_Info* DrawPortrait(TierColumn column, const std::vector<int>& forcedTiers) {
  const std::vector<int>& unlocked = TalentDataManager::Data().unlockLooksList;
  // Has to run before Available, so that rows unlocked just now can already be drawn.
  UnlockUpTo<roleImage_Info>(LooksUnlocks().effectValue1, unlocked, TalentDataManager::UnlockLooks);
  const auto hand = DrawHand(Available<roleImage_Info>(unlocked), column, 1, forcedTiers);
  return hand.empty() ? nullptr : hand.front();
}

Rows<roleImage_Info> DrawReel(const roleImage_Info& result) {
  auto others = Available<roleImage_Info>(TalentDataManager::Data().unlockLooksList);
  // Compares addresses, so `result` must be the table's own row; a copy would not be found among
  // the others.
  std::erase(others, &result);
  auto reel = TakeRandom(others, kOtherPortraitsOnReel);
  reel.push_back(&result);
  return reel;
}

Rows<face_2_Info> DrawNatures(int count) {
  const std::vector<int>& unlocked = TalentDataManager::Data().unlockCharacterList;
  UnlockUpTo<face_2_Info>(LooksUnlocks().effectValue2, unlocked, TalentDataManager::UnlockCharacter);
  return DrawHand(Available<face_2_Info>(unlocked), &face_1_Info::RandomCharacter, count);
}

FateHand DrawFates(int count) {
  const std::vector<int> forcedTiers = ForcedFateTiers();
  // Fetched before CleanRetainFate uses up the list. Fates beyond `count` are then cut off from
  // the end.
  auto fates = StaticData::GetInfoListInId<fate_Info>(TalentDataManager::Data().lastRetainFate);
  TalentDataManager::CleanRetainFate();
  const int retainedCount = std::min(static_cast<int>(fates.size()), count);
  fates.resize(retainedCount);

  const std::vector<int>& unlocked = TalentDataManager::Data().unlockList;
  UnlockUpTo<fate_Info>(TalentDataManager::GetValue(TalentEffectType::UnlockNewFate), unlocked,
                        TalentDataManager::UnlockFate);
  auto pool = Available<fate_Info>(unlocked);
  // Keeps a retained fate from being drawn a second time.
  std::erase_if(pool, [&](const fate_Info* fate) { return Contains(fates, fate); });
  // Forced tiers count from the first new card: with one fate retained out of three, two forced
  // tiers apply to the second and third.
  for (const fate_Info* fate : DrawHand(pool, &face_1_Info::fate, count - retainedCount, forcedTiers))
    fates.push_back(fate);
  return {std::move(fates), retainedCount};
}

Rows<element_Info> DrawRoots(int count, const std::vector<int>& forcedTiers) {
  // Roots are not filtered by locks, and they share the weight column of the fates.
  return DrawHand(StaticData::GetInfoList<element_Info>(), &face_1_Info::fate, count, forcedTiers);
}

}  // namespace qingya::CreationDraws
