#pragma once

#include "data/records/GameItemData.h"

namespace qingya {

struct m_goldfinger_Info;

/// The lottery between lives. It has a tier for each realm, counted from 1, and each tier has its own stock.
/// What is drawn waits in the system backpack for the next life.
namespace DrawShop {

inline constexpr int kRestockSeconds = 600;

/// The tier's price and the draws that open the next; null when the sheet has no such tier.
const m_goldfinger_Info* TierInfo(int tier);
/// It has been opened by drawing, and a life has ended in its realm or above.
bool IsOpen(int tier);
/// Only draws in the newest tier count toward the next.
bool IsNewest(int tier);
/// The tier that the screen opens on.
int FirstShownTier();

/// The tier's stock in slot order, with null where an item has been drawn. A sold-out tier is rolled anew.
GameItemList Stock(int tier, int slots);
/// Replaces the tier's stock. It may come out shorter than `slots`.
GameItemList Roll(int tier, int slots);
int SecondsToRestock();
/// Forgets the stock of every tier and starts the countdown again.
void Restock();

/// Moves an item from the tier's stock into the backpack.
void Award(int tier, const GameItemPtr& item);
/// Counts a draw; true when it opened the next tier.
bool AddDrawExp(int tier);

}  // namespace DrawShop

}  // namespace qingya
