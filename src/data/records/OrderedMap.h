#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace qingya {

/// A small map that lists its entries in the order in which their keys first came, as the screens show them.
/// Lookups are linear, and adding a key invalidates references to the values.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  Value& operator[](const Key& key) {
    const auto entry = find(key);
    return entry != end() ? entry->second : entries.emplace_back(key, Value{}).second;
  }

  void erase(const Key& key) {
    if (const auto entry = find(key); entry != end()) entries.erase(entry);
  }
  void clear() { entries.clear(); }

 private:
  std::vector<value_type> entries;
};

}  // namespace qingya
