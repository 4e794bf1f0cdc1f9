#pragma once

#include <optional>
#include <vector>

#include "data/records/GameItemData.h"

namespace qingya {

/// The spoils of a battle that the player has survived. Drawing them also grants them, to the life and never
/// to an expedition's loot. Without a row for the realm there are none.
struct BattleAward {
  static BattleAward GetAward();
  static BattleAward GetExpAward(int difficulty);

  /// At most one item, and then the fairy stones.
  GameItemList items;
  /// The quality weights of a blessing to be offered.
  std::optional<std::vector<float>> blessOffer = {};
};

}  // namespace qingya
