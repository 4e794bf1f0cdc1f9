#include "framework/FloatExtension.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qingya {

int FloatExtension::ToInt32(float num) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(num)) return 0;
  return static_cast<int>(
      std::clamp<double>(std::nearbyint(static_cast<double>(num)), Limits::min(), Limits::max()));
}

std::string FloatExtension::ToDecimal(float num, int decimals) {
  // The point is moved in the float's seven decimal digits, so that 1.005 rounds as it reads and not as the
  // 1.00499... that is stored.
  std::string digits = fmt::format("{:.6e}", num);
  const std::size_t mark = digits.find('e');
  if (mark == std::string::npos) return digits;
  const std::string shifted =
      fmt::format("{}e{}", digits.substr(0, mark), std::stoi(digits.substr(mark + 1)) + decimals);
  double scaled = 0;
  std::from_chars(shifted.data(), shifted.data() + shifted.size(), scaled);
  const double rounded = std::round(scaled);
  return rounded == 0 ? "0" : fmt::format("{}", rounded / std::pow(10, decimals));
}

std::string FloatExtension::ToPercentage(float num) { return ToDecimal(num * 100, 1) + "%"; }

}  // namespace qingya
