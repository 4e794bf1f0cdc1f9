#pragma once

namespace qingya {

/// A leap to a later age and level, with the gear to match. The rebirth talent grants one at birth, and time
/// travel in the middle of a life.
struct HeadStart {
  int age = 0;
  int roleLevel = 1;
  /// Of the equipment, the skills and the main skill.
  int quality = 0;
  int attributeBonus = 0;

  /// Whatever was worn before stays in the knapsack.
  void Apply() const;
};

/// Puts a random piece of the current realm into each equipment slot.
void WearRandomEquipment(int quality);

}  // namespace qingya
