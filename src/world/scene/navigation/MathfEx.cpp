/*
 * Turns pairs of ground points into distances, bearings and turns between bearings. Radian2D is
 * the base of the bearing functions, and ReviseDir, which favours 360 over 0, is the base of the
 * turn functions, while the Normalize functions count from their lower bound and exclude its far
 * end.
 */
#include "world/scene/navigation/MathfEx.h"

#include "engine/scene/Random.h"

namespace kelm::MathfEx {
namespace {

constexpr float kCircle = 360;

}  // namespace

float Distance3D(Vec3 from, Vec3 to) { return Distance(from, to); }
float SqrDistance3D(Vec3 from, Vec3 to) { return SqrLength(to - from); }
float Distance2D(Vec3 from, Vec3 to) { return Length(Flat(to - from)); }
float Distance2D(Vec2 from, Vec2 to) { return Distance(from, to); }
float SqrDistance2D(Vec3 from, Vec3 to) { return SqrLength(Flat(to - from)); }
float DistanceY(Vec3 from, Vec3 to) { return to.y - from.y; }
Vec3 Direction2D(Vec3 from, Vec3 to) { return Normalized(Flat(to - from)); }

// Dividing first makes 360 degrees exactly the full circle that FormulaPos still accepts.
float AngleToRadian(float angle) { return angle / 180 * kPi; }
float RadianToAngle(float radian) { return radian / kPi * 180; }

float Radian2D(Vec3 from, Vec3 to) {
  const auto beyondDeadZone = [](float offset) { return std::abs(offset) > EpsilonEx ? offset : 0; };
  // x comes first, so that 0 is +z. An offset of (-1, 0) gives -90 degrees, which becomes 270, and
  // two points within the dead zone give 0.
  const float radian = std::atan2(beyondDeadZone(to.x - from.x), beyondDeadZone(to.z - from.z));
  return radian < 0 ? radian + 2 * kPi : radian;
}

float Angle2DEx(Vec3 from, Vec3 to) { return RadianToAngle(Radian2D(from, to)); }
float Angle2DEx(Vec2 from, Vec2 to) { return Angle2DEx(Vec3(from.x, 0, from.y), Vec3(to.x, 0, to.y)); }
float Angle2D(Vec3 from, Vec3 to) { return Angle(Flat(from), Flat(to)); }

Vec2 FormulaPos(float radian, float length) {
  if (radian > 2 * kPi) return {0, 0};
  return Vec2(std::sin(radian), std::cos(radian)) * length;
}

float NormalizeAngle(float value, float lowerBound) { return _Normalize(value, lowerBound, kCircle); }
float NormalizeRadian(float value, float lowerBound) { return _Normalize(value, lowerBound, 2 * kPi); }

float _Normalize(float value, float lowerBound, float circle) {
  const float wrapped = value - circle * std::floor((value - lowerBound) / circle);
  // With a lower bound of 0, -30 wraps to 330. Rounding can lift a tiny negative value to exactly
  // 360, which is outside the circle and becomes the lower bound.
  return wrapped < lowerBound || wrapped >= lowerBound + circle ? lowerBound : wrapped;
}

float ReviseDir(float dir) {
  // Adds one turn at most, so -90 gives 270 and 0 gives 360.
  if (dir <= 0) dir += kCircle;
  return dir > kCircle ? std::fmod(dir, kCircle) : dir;
}

float FloorDir(float dir) { return std::floor(ReviseDir(dir)); }

float DeltaAngle(float current, float target) {
  return current == target ? 0 : ReviseDir(ReviseDir(target) - ReviseDir(current));
}

float DeltaMinAngle(float current, float target) {
  if (current == target) return 0;
  const float clockwise = MathfEx::DeltaAngle(current, target);
  // From 350 to 10 the clockwise turn is 20; from 10 to 350 it is 340, and the shorter one 20.
  return ReviseDir(std::min(clockwise, kCircle - clockwise));
}

bool RandPercent(float rate) { return Random::Range(0.0f, 100.0f) <= rate; }

}  // namespace kelm::MathfEx
