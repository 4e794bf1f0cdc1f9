#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qingya {

/// The nearest 32-bit value: a huge total stops at the limit instead of wrapping round to a debt.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr void AddSaturating(int& total, std::int64_t amount) { total = Saturate(total + amount); }

}  // namespace qingya
