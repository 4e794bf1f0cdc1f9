#pragma once

#include "data/records/GameItemData.h"

/// Rewards that can be claimed only once, and so must not be lost to a full knapsack. Each `Grant` gives all
/// of it and shows the reward popup, or else gives nothing, says why in a toast and returns false.
namespace qingya::OneTimeReward {

/// The item that the three reward cells of a sheet describe.
GameItemPtr FromCells(int type, int id, int count);

[[nodiscard]] bool Grant(AwardSourceType source, const GameItemPtr& item);
[[nodiscard]] bool Grant(AwardSourceType source, const GameItemList& items);

}  // namespace qingya::OneTimeReward
