#pragma once

#include <vector>

#include "data/records/PropData.h"

namespace qingya {

struct prop_Info;

/// What props do: some act at once, others leave an effect that lasts some years or uses.
class PropManager : public PropDataManager {
 public:
  /// The talisman that forgives a lost battle.
  static constexpr int kHelpPropId = 1;

  /// Applies a `prop` row. True when that uses the prop up; taking it from the knapsack is up to the caller.
  static bool Use(int id);
  /// For `Help`: spends a talisman from the knapsack, and tells whether there was one.
  static bool GetPropPassivityEffect(PropEffectType type);
  static std::vector<const prop_Info*> GetPropList(const std::vector<PropType>& propType);
};

}  // namespace qingya
