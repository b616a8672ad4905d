// Distances and compass directions on the ground plane. A direction of 0 (or 360) degrees is +z, and 90 is +x.
#pragma once

#include "base/Math.h"

namespace kelm::MathfEx {

inline constexpr float EpsilonEx = 0.0001f;
inline constexpr float Gravity = 9.8f;

float Distance3D(Vec3 from, Vec3 to);
float SqrDistance3D(Vec3 from, Vec3 to);
float Distance2D(Vec3 from, Vec3 to);
float Distance2D(Vec2 from, Vec2 to);
float SqrDistance2D(Vec3 from, Vec3 to);
float DistanceY(Vec3 from, Vec3 to);
Vec3 Direction2D(Vec3 from, Vec3 to);

float AngleToRadian(float angle);
float RadianToAngle(float radian);
// The bearing from one point to the other, from 0 up to a full circle.
float Radian2D(Vec3 from, Vec3 to);
float Angle2DEx(Vec3 from, Vec3 to);
float Angle2DEx(Vec2 from, Vec2 to);
// The unsigned angle between two directions.
float Angle2D(Vec3 from, Vec3 to);
// The ground offset (x, z) of a step. Zero for more than a full circle.
Vec2 FormulaPos(float radian, float length);

// Into the circle that starts at `lowerBound`.
float NormalizeAngle(float value, float lowerBound);
float NormalizeRadian(float value, float lowerBound);
float _Normalize(float value, float lowerBound, float circle);
// Makes 0 into 360.
float ReviseDir(float dir);
float FloorDir(float dir);
// The clockwise turn, and the shorter turn. Only equal numbers give 0; equal bearings otherwise give 360.
float DeltaAngle(float current, float target);
float DeltaMinAngle(float current, float target);

// True `rate` times in a hundred.
bool RandPercent(float rate);

}  // namespace kelm::MathfEx
