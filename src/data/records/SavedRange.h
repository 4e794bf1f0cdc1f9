#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/system/Log.h"
#include "framework/TimeUtil.h"

namespace qingya {

/// Brings the numbers of a record that has just been read into the game's own ranges. An edited or damaged
/// save may hold any number, and one far out of range overflows the arithmetic of play or sticks it; each
/// such field is moved to its nearest bound and named once in the log. A record's `KeepInRange` uses it.
///
/// The note is a warning, not an error: the save was readable, the rest of it is kept, and play goes on.
class SavedRange {
 public:
  explicit SavedRange(std::string_view recordName) : record(recordName) {}

  template <class Number>
  void Keep(std::string_view field, Number& value, Number low, Number high) const {
    const Number kept = Nearest(value, low, high);
    if (kept == value) return;
    Log::Warning("{}.{}: the saved {} is out of range, kept as {}", record, field, value, kept);
    value = kept;
  }

  template <class Number>
  void AtLeast(std::string_view field, Number& value, Number low) const {
    Keep(field, value, low, std::numeric_limits<Number>::max());
  }

  /// Every value of a map, with one note for the field.
  template <class Map, class Number>
  void KeepEach(std::string_view field, Map& values, Number low, Number high) const {
    bool isMoved = false;
    for (auto& [key, value] : values) {
      const Number kept = Nearest(value, low, high);
      isMoved = isMoved || kept != value;
      value = kept;
    }
    if (isMoved)
      Log::Warning("{}.{}: saved values out of range, kept within {} to {}", record, field, low, high);
  }

  /// A time in whole seconds since 1970: from never to the end of the year 9999.
  void KeepStamp(std::string_view field, std::int64_t& stamp) const {
    Keep(field, stamp, {}, TimeUtil::kLastStamp);
  }

  // The bounds that the sheets set. A record may be read before they are loaded; then a bound lies far beyond
  // any that a sheet holds, yet far from where the arithmetic of play would overflow.
  static constexpr int kFarBound = 1'000'000;
  /// The role levels of `role_attribute`.
  static int TopLevel();
  static int TopRealm();
  /// The end of the last age bracket of `story/main`.
  static int LastAge();
  /// The lowest and highest qualities of `EquipLevelInfo`, which gives each its frame.
  static int LowestQuality();
  static int TopQuality();

 private:
  template <class Number>
  static Number Nearest(Number value, Number low, Number high) {
    if constexpr (std::is_floating_point_v<Number>) {
      if (std::isnan(value)) return low;
    }
    return value < low ? low : value > high ? high : value;
  }

  std::string_view record;
};

}  // namespace qingya
