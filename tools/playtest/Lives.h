#pragma once

#include <cstdint>

namespace qingya {

struct LivesOptions {
  int count = 1;
  std::uint64_t seed = 1;
  bool isRandom = false;
  bool tellsStory = false;
};

/// Plays lives from a fresh save and prints their figures as one line of JSON. False after an error or a
/// stall.
bool PlayLives(const LivesOptions& options);

}  // namespace qingya
