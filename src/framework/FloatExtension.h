#pragma once

#include <string>

namespace qingya::FloatExtension {

/// The rounding of every formula: to the nearest integer, a half to the even neighbour. It saturates, and
/// gives 0 for what is not a number.
int ToInt32(float num);

/// At most `decimals` digits after the point, the last rounded half away from zero, without trailing zeros.
std::string ToDecimal(float num, int decimals);

/// 0.125 gives "12.5%" and 0.5 gives "50%".
std::string ToPercentage(float num);

}  // namespace qingya::FloatExtension
