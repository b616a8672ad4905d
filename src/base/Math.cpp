/*
 * Implements the scalar, vector, rotation and matrix helpers on top of glm. Most vector work rests
 * on UnitOrZero, which answers exact zero for a vector without direction, so that callers can test
 * for it with `==` and pick a fallback. Angles are degrees at the interface and become radians
 * only around trigonometric calls. Nothing is kept between calls; the damping functions carry
 * their state in the caller's `velocity`.
 */
#include "base/Math.h"

#include <algorithm>
#include <cmath>

namespace kelm {
namespace {

constexpr float kTiny = 1e-5f;  // a shorter vector has no direction

template <class V>
V UnitOrZero(V v) {
  // A NaN length also fails the test below and gives zero.
  const float length = Length(v);
  return length > kTiny ? v / length : V(0);
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
  const float distance = Distance(current, target);
  // With a negative maxStep the second test cannot catch equal points, so the first one guards the
  // division.
  if (distance == 0 || distance <= maxStep) return target;
  return current + (target - current) / distance * maxStep;
}

template <class V>
V Shortened(V v, float maxLength) {
  // Comparing squares spares the root for vectors already short enough. An infinite limit leaves a
  // finite v as it is.
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Prefer the vertical, so that a figure told to face the other way turns round and not upside down.
  const Vec3 upright = Normalized(ProjectOnPlane(kUp, direction));
  // A vertical direction leaves nothing of kUp in its plane, so the sideways axis steps in.
  return upright != kZero ? upright : kRight;
}

// Takes the result of atan2, so one added turn is enough: -90 becomes 270.
float PositiveDegrees(double radians) {
  const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
  constexpr float kRoundingNoise = 1e-4f;  // keeps a zero angle from reading as 359.9999
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

// The tolerance grows with the operands, so 1e-10 is not approximately 0. The `==` is needed for
// equal infinities, whose difference is NaN.
bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return a == b || std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

// A falling range works too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// Rounding down makes negatives wrap upwards: -30 in 360 gives 330. The clamp absorbs rounding, so
// a tiny negative value can yield `length` itself, and it turns the NaN of a zero length into 0.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

// For length 3, the value 4 is 1 away from the peak and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  const float delta = DeltaAngle(current, target);
  return std::abs(delta) <= maxStep ? target : current + Sign(delta) * maxStep;
}

// Runs the vector spring along the x axis, so both share one formula.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  Vec3 speed = kRight * velocity;
  const Vec3 next = SmoothDamp(kRight * current, kRight * target, speed, smoothTime, dt, maxSpeed);
  velocity = speed.x;
  return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  // Moves the target to within half a turn of `current`, so 350 heading for 10 aims at 370 and the
  // result may leave 0..360.
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt, maxSpeed);
}

float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
// An absolute distance, unlike the relative tolerance for single floats.
bool Approximately(Vec2 a, Vec2 b) { return SqrLength(a - b) < kTiny * kTiny; }
bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < kTiny * kTiny; }
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Vec4 Lerp(Vec4 from, Vec4 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

// Turns `from` by part of the whole rotation and blends the length separately: halfway from (2, 0,
// 0) to (0, 0, 4) lies 45 degrees round with length 3. An end without direction leaves only the
// straight blend.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Length(from) <= kTiny || Length(to) <= kTiny) return Lerp(from, to, t);
  const Quat turn = Slerp(kNoRotation, FromToRotation(from, to), t);
  return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec3 Project(Vec3 v, Vec3 onto) {
  const Vec3 axis = Normalized(onto);
  return axis * Dot(v, axis);
}

// A zero normal projects to zero, so v comes back unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

float Angle(Vec3 a, Vec3 b) {
  if (a == kZero || b == kZero) return 0;
  // Needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses digits.
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

// Positive from kForward to kRight about kUp. Opposite vectors have no cross product, and since
// Sign(0) is 1 they give +180.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

float HeadingOf(Vec3 direction) {
  // With x as the first argument the angle runs from +z towards +x, so (-1, 0, 0) gives -90 and
  // then 270.
  return Flat(direction) == kZero ? 0 : PositiveDegrees(std::atan2(direction.x, direction.z));
}

Vec3 HeadingDirection(float heading) { return {std::sin(heading * kDegToRad), 0, std::cos(heading * kDegToRad)}; }

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
  // Leaves `velocity` alone, so a frame without time does not disturb the motion.
  if (dt <= 0) return current;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * dt);
  // Limits the speed by pulling the aim closer: the spring settles at current - offset, which is
  // the target unless the offset was shortened.
  const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vec3 push = (velocity + stiffness * offset) * dt;
  // The exact solution of the spring, so a long dt stays stable. From 0 to 10 at rest, with
  // smoothTime 0.5 and dt 0.25, stiffness is 4, decay 0.368 and push -10, so next is 10 - 20 *
  // 0.368 = 2.64.
  const Vec3 next = current - offset + (offset + push) * decay;
  velocity = (velocity - stiffness * push) * decay;
  // A positive product means that `next` lies beyond the target; then the motion stops there.
  if (Dot(target - current, next - target) <= 0) return next;
  velocity = kZero;
  return target;
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }

// Reads the angles off the rotated axes, in double precision. `level` is never negative, so pitch
// stays within 90 degrees of the horizon and other inputs return in an equivalent form: (120, 0,
// 0) comes back as (60, 180, 180).
Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Facing straight up or down, heading and roll are the same turn: call all of it heading.
  if (level < kTiny) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  // glm::angleAxis expects a unit axis, hence the normalizing and the separate answer for zero.
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  const Vec3 right = Normalized(Cross(Normalized(up), forward));
  // Reached when `forward` is zero or parallel to `up`, where no sideways axis exists.
  if (right == kZero) return FromToRotation(kForward, forward);
  return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Normalized(Cross(from, to));
  // Parallel vectors have no cross product. For equal directions the angle is 0 and the axis is
  // irrelevant; for opposite ones any perpendicular gives the half turn.
  return AngleAxis(Angle(from, to), axis != kZero ? axis : AnyPerpendicular(from));
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Normalized(Quat rotation) {
  const float length = glm::length(rotation);
  return length > kTiny ? rotation / length : kNoRotation;
}

// q and -q are the same rotation, hence the absolute value.
bool Approximately(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // Flipping the sign of `to` when the dot product is negative takes the short way; normalizing
  // restores the length that blending loses.
  return Normalized(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  const float angle = Angle(current, target);
  // Equal rotations return before the division when maxDegrees is not negative. At 90 degrees
  // apart and a limit of 30, t is 1/3.
  return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // glm matrices are lists of columns: the scaled axes first, the position last.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

// The 0 in w drops the matrix's translation but keeps its scale, so a unit vector may not stay
// one.
Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace kelm
