#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace qingya {

/// A player's whims, kept apart from the game's own random source.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : generator(seed) {}

  /// 0 to `count` - 1.
  int Below(std::size_t count) { return static_cast<int>(generator() % count); }
  bool OneIn(int count) { return Below(count) == 0; }
  /// Null from an empty list.
  template <class T>
  T* Pick(const std::vector<T*>& choices) {
    return choices.empty() ? nullptr : choices[Below(choices.size())];
  }

 private:
  std::mt19937_64 generator;
};

}  // namespace qingya
