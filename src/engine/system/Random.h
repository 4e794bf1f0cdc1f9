#pragma once

#include <cstdint>
#include <initializer_list>

/// The game's one random source. A seed gives the same draws on every machine.
namespace qingya::Random {

/// Uniform in [min, max); `min` when the range is empty.
int Range(int min, int max);

/// Uniform in [min, max], both ends included.
float Range(float min, float max);

void Seed(std::uint64_t seed);

/// Fixes the next draws, each as a fraction of its range: 0 is the lowest result and 1 the highest.
void Script(std::initializer_list<float> fractions);

}  // namespace qingya::Random
