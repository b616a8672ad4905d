/*
 * Converts between angles, radians, forward vectors and rotations. Get leaves its tilt in a shared
 * static, and later calls of GetY, initList and GetA2Forward build their rotations on it, so the
 * order of calls matters.
 */
#include "world/actors/ActorDirector.h"

#include <cmath>

#include "base/Checked.h"

namespace kelm {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSector = 22.5f;

Vec3 g_lastAngles{0};

}  // namespace

Quat ActorDirector::Get(float yangle, float xangle, float zangle) {
  g_lastAngles.x = std::fmod(xangle, kFullTurn);
  g_lastAngles.z = std::fmod(zangle, kFullTurn);
  return GetY(yangle);
}

Quat ActorDirector::GetY(float angle) {
  g_lastAngles.y = std::fmod(angle, kFullTurn);
  return FromEuler(g_lastAngles);
}

List<Quat> ActorDirector::initList(float step) {
  List<Quat> rotations;
  // A step of 90 gives 0, 90, 180 and 270. A step of zero or less gives an empty list.
  const int count = step > 0 ? TruncateToInt(kFullTurn / step) : 0;
  for (int i = 0; i < count; ++i) rotations.Add(GetY(i * step));
  return rotations;
}

// Rounds to the nearest sector: 40 degrees is 1 whole sector with 17.5 left, more than half of
// 22.5, so the code is 2.
int ActorDirector::GetCode(float angle) {
  const float heading = std::fmod(angle, kFullTurn);
  const bool nearerToNext = std::fmod(heading, kSector) > kSector / 2;
  return TruncateToInt(heading / kSector) + nearerToNext;
}

Quat ActorDirector::GetQ2I(int code) { return FromEuler(0, code * kSector, 0); }

Vec3 ActorDirector::GetA2Forward(float angle) { return GetQ2F(GetY(angle)); }
Vec3 ActorDirector::GetQ2F(Quat rotation) { return HeadingDirection(ToEuler(rotation).y); }
Vec3 ActorDirector::GetR2F(float radians) { return {std::sin(radians), 0, std::cos(radians)}; }
// With x as the first argument, +z comes out as 0 and +x as a quarter turn.
float ActorDirector::GetF2R(Vec3 forward) { return std::atan2(forward.x, forward.z); }
float ActorDirector::GetF2A(Vec3 forward) { return GetF2R(forward) * kRadToDeg; }
Quat ActorDirector::GetF2Q(Vec3 forward) { return LookRotation(forward); }
float ActorDirector::GetQ2A(Quat rotation) { return GetF2A(ToEuler(rotation)); }

}  // namespace kelm
