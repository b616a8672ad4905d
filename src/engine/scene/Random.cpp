/*
 * Draws every value from one shared generator, seeded from the device at first use, so after Seed
 * the order of calls decides the results.
 */
#include "engine/scene/Random.h"

#include <random>

namespace kelm::Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

float Signed() { return Range(-1.0f, 1.0f); }

}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

float Value() {
  // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
  constexpr uint32_t kSteps = (1 << 24) - 1;
  return static_cast<float>(Generator()() & kSteps) / kSteps;
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

int Range(int begin, int end) {
  if (end <= begin) return begin;
  // The span is taken in 64 bits, where it cannot overflow. From -3 to 2 it is 5, giving -3 to 1.
  return static_cast<int>(begin + Generator()() % (int64_t{end} - begin));
}

Vec2 InsideUnitCircle() {
  // Points outside the circle are drawn again, which keeps the rest evenly spread.
  for (;;) {
    const Vec2 point{Signed(), Signed()};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Signed(), Signed(), Signed()};
    if (SqrLength(point) <= 1) return point;
  }
}

}  // namespace kelm::Random
