#pragma once

#include <algorithm>
#include <vector>

namespace qingya {

// The records keep their sets (claimed awards, bought talents) as lists, in the order of arrival.

template <class T>
bool Contains(const std::vector<T>& list, const typename std::vector<T>::value_type& value) {
  return std::ranges::find(list, value) != list.end();
}

/// Appends `value` unless it is there already; true when the list changed.
template <class T>
bool AddUnique(std::vector<T>& list, const typename std::vector<T>::value_type& value) {
  if (Contains(list, value)) return false;
  list.push_back(value);
  return true;
}

}  // namespace qingya
