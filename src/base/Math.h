// Vectors, rotations and blends in the game's conventions.
//
// The world is left-handed: x right, y up, z forward. Angles are degrees. A heading of 0 faces +z and 90 faces +x.
// Euler angles apply z, then x, then y. No function here yields NaN for a zero vector.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace kelm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // constructed as (w, x, y, z); `a * b` applies b first
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kLeft{-1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kBack{0, 0, -1};
inline const Quat kNoRotation{1, 0, 0, 0};

// Numbers.

// Unlike std::clamp this is defined for min > max. NaN gives min.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  if (!(value >= min)) return min;
  return value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }  // zero counts as positive

bool Approximately(float a, float b);
float Lerp(float from, float to, float t);
float LerpUnclamped(float from, float to, float t);
float InverseLerp(float from, float to, float value);  // 0..1; 0 for an empty range
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
float Repeat(float value, float length);    // wraps into 0..length
float PingPong(float value, float length);  // runs 0..length and back
float DeltaAngle(float from, float to);     // the short way round, in (-180, 180]
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);

// A critically damped spring that arrives in about `smoothTime` and never overshoots. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = kInfinity);

// Vectors.

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }  // the part along the ground

float Length(Vec2 v);
float Length(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
Vec2 Normalized(Vec2 v);  // zero for a vector too short to have a direction
Vec3 Normalized(Vec3 v);
bool Approximately(Vec2 a, Vec2 b);  // within 0.00001; `==` is exact
bool Approximately(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec4 Lerp(Vec4 from, Vec4 to, float t);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);
Vec3 Slerp(Vec3 from, Vec3 to, float t);  // turns the direction and blends the length
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec2 a, Vec2 b);  // 0..180; 0 if either is zero
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float HeadingOf(Vec3 direction);  // 0..360
Vec3 HeadingDirection(float heading);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed = kInfinity);

// Rotations.

Quat FromEuler(Vec3 degrees);
Quat FromEuler(float x, float y, float z);
Vec3 ToEuler(Quat rotation);  // each in 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // no rotation for a zero `forward`
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Normalized(Quat rotation);
bool Approximately(Quat a, Quat b);
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);  // the short way round; cheaper than Slerp, but not at an even pace
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

// Matrices.

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);  // scales, then rotates, then moves
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);     // without the perspective divide
Vec3 TransformVector(const Mat4& matrix, Vec3 vector);

}  // namespace kelm
