#pragma once

#include <vector>

#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"

/// The draws of character creation. Each picks a tier by a weight column of `face_1` and then a row of that
/// tier. No row comes twice in a hand, a tier that has run out is passed over, and a hand is short only when
/// no tier is left. Rows that a talent unlocks are unlocked, for good, by the first draw that could use them.
namespace qingya::CreationDraws {

/// Counts the rolls of one wizard for a talent that forces high tiers now and then.
class Pity {
 public:
  Pity(TalentEffectType by, int cards) : talent(by), forcedCards(cards) {}

  /// Counts a roll, and gives the tiers that its first cards must have; none without a hit.
  std::vector<int> Roll();

 private:
  TalentEffectType talent;
  int forcedCards;
  int randomCount = 0;
};

struct FateHand {
  std::vector<const fate_Info*> fates;
  /// So many of the first were kept from the last life.
  int retainedCount = 0;
};

/// One of the weight columns of `face_1`.
using TierColumn = float face_1_Info::*;

std::vector<float> TierWeights(TierColumn column);

/// Null only when no portrait is available.
const roleImage_Info* DrawPortrait(TierColumn column, const std::vector<int>& forcedTiers = {});
/// What the reel spins through: up to eleven other portraits, and `result` last.
std::vector<const roleImage_Info*> DrawReel(const roleImage_Info& result);

std::vector<const face_2_Info*> DrawNatures(int count);
/// Uses up the retained fates, which lead the hand.
FateHand DrawFates(int count);
std::vector<const element_Info*> DrawRoots(int count, const std::vector<int>& forcedTiers);

}  // namespace qingya::CreationDraws
