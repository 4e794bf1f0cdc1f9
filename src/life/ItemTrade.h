#pragma once

#include <string>

#include "data/records/GameItemData.h"

namespace qingya {

/// The currency of a price: fairy stones or soul crystals.
enum class PriceType { Fairy, Soul };

/// What the player can do with one item: weigh it up, wear it, sell it, use it or buy it.
class ItemTrade {
 public:
  /// What is worn in the place that this equipment or skill would take; null for other kinds.
  static GameItemPtr WornInPlaceOf(const GameItemData& item);
  /// What wearing the item would do to the battle power, as "+12" or "-3".
  static std::string PowerChange(const GameItemPtr& item);
  /// Returns the piece that comes off, if any.
  static GameItemPtr Equip(const GameItemPtr& item);
  /// With auto-sell on, the piece that comes off is sold. A refusal is toasted and changes nothing.
  static void EquipAndSell(const GameItemPtr& item);

  static int SellPrice(const GameItemData& item);
  static void Sell(const GameItemPtr& item);
  /// Uses one of a prop from the knapsack.
  static void Use(const GameItemPtr& prop);

  /// An elixir that is bought is swallowed on the spot.
  static bool IsElixir(const GameItemData& item);
  /// Whether the item could be handed over; a toast says why not. Ask before taking payment.
  static bool CheckCanReceive(const GameItemPtr& item);
  /// False, and nothing is taken, when the purse is too light.
  static bool Pay(PriceType currency, int price);
  /// Hands over what has been paid for, counts the purchase and spends one use of a discount.
  static void Deliver(const GameItemPtr& item);
};

}  // namespace qingya
