#pragma once

#include "data/records/GameItemData.h"

namespace qingya {

/// The rules of the system screen of a life: its shop, and what its merchant gives away.
namespace Goldfinger {

inline constexpr int kRerollPrice = 100;

/// The life's offers in slot order, with null where one has been bought. A sold-out shop is rolled anew.
GameItemList Offers();
/// Replaces the offers for soul crystals; false when the player has too few. A roll that finds nothing to
/// offer changes and costs nothing.
bool Reroll();

/// Pays for one tap on the merchant, and returns the fairy stones before bonuses.
int PayMerchantTip();

}  // namespace Goldfinger

}  // namespace qingya
