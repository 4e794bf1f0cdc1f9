#pragma once

#include <string>

namespace qingya {

/// How a life compares with the best of those before it.
enum class Standing { Worse, Equal, Better };

/// What a death comes to.
struct Settlement {
  Standing age = Standing::Equal;
  Standing battle = Standing::Equal;
  Standing realm = Standing::Equal;
  /// The soul crystals paid.
  int soul = 0;
  std::string epitaph;
};

/// Counts the death of the current character, raises the records that it beat and pays its soul crystals.
/// Wiping the life is up to the caller.
Settlement SettleLife();

}  // namespace qingya
