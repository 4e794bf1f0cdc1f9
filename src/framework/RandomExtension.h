#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/system/Random.h"

namespace qingya::RandomExtension {

/// The one weighted pick of the game. Weights are relative; one of 0 or less is never drawn, and a list
/// without a positive weight gives 0.
int GetRandomIndex(std::span<const float> randLimit);

/// The same pick over things that carry their weight: `GetRandomIndex(offers, &Offer::weight)`.
template <class Items, class WeightOf>
int GetRandomIndex(const Items& items, WeightOf weightOf) {
  std::vector<float> weights;
  for (const auto& item : items) weights.push_back(static_cast<float>(std::invoke(weightOf, item)));
  return GetRandomIndex(weights);
}

/// A uniform pick from a list of pointers or numbers; null or 0 when the list is empty.
template <class Items>
typename Items::value_type PickOne(const Items& items) {
  if (items.empty()) return {};
  return items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace qingya::RandomExtension
