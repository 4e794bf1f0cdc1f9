#pragma once

#include <algorithm>

#include "data/records/SavedFields.h"

namespace qingya {

enum class SpiritRootType { Null, Jin, Mu, Shui, Huo, Tu };

/// The spirit roots of the five elements: metal, wood, water, fire and earth.
struct SpiritRootData {
  int jin = 0;
  int mu = 0;
  int shui = 0;
  int huo = 0;
  int tu = 0;

  int MaxValue() const { return std::max({jin, mu, shui, huo, tu}); }

  /// The strongest root; the first in the order of the fields on a tie.
  SpiritRootType MaxType() const;

  /// The root of one element; nothing changes, or 0 is read, for a type that names none.
  int Get(SpiritRootType type) const;
  void Add(SpiritRootType type, int amount);

  SAVED_FIELDS(jin, mu, shui, huo, tu)
};

inline constexpr SpiritRootType kSpiritRootTypes[] = {
    SpiritRootType::Jin, SpiritRootType::Mu, SpiritRootType::Shui, SpiritRootType::Huo, SpiritRootType::Tu};

}  // namespace qingya
