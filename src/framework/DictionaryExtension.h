#pragma once

namespace qingya::DictionaryExtension {

/// The value under `key`, or 0, false or null when there is none.
template <class Map>
typename Map::mapped_type TryGet(const Map& dict, const typename Map::key_type& key) {
  const auto found = dict.find(key);
  return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace qingya::DictionaryExtension
