#pragma once

#include <optional>

#include "growth/HeadStart.h"

/// The leap that a player who has once lived long is offered early in a life.
namespace qingya::TimeTravel {

/// The `m_fate` row that lends the offer its values; it goes by the best age of all lives.
int GetTargetID();

/// Nothing when that row is missing or does not hold four whole numbers.
std::optional<HeadStart> GetOffer();

}  // namespace qingya::TimeTravel
