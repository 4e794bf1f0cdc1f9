#pragma once

#include <nlohmann/ordered_map.hpp>

namespace qingya {

/// A small map that lists its entries in the order in which their keys first came, as the screens show them.
/// Lookups are linear, and adding a key invalidates references to the values. This is the JSON library's
/// container alone, without its parser.
template <class Key, class Value>
using OrderedMap = nlohmann::ordered_map<Key, Value>;

}  // namespace qingya
