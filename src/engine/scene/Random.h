// The game's random numbers. Seeding makes a run repeatable.
#pragma once

#include <cstdint>

#include "base/Math.h"

namespace kelm::Random {

void Seed(uint64_t seed);

// 0 to 1, both included.
float Value();
// Includes both ends.
float Range(float min, float max);
// Excludes `end`. An empty range gives `begin`.
int Range(int begin, int end);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace kelm::Random
