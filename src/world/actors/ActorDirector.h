// Conversions between the ways to say where an actor faces. Angles are degrees unless named radians: 0 faces +z and
// 90 faces +x.
#pragma once

#include "base/List.h"
#include "base/Math.h"

namespace kelm::ActorDirector {

Quat Get(float yangle, float xangle, float zangle);
// Keeps the tilt of the last Get.
Quat GetY(float angle);
// A full turn in even steps.
List<Quat> initList(float step);

// The nearest of the headings that are 22.5 degrees apart, and such a heading's rotation (0 to 15).
int GetCode(float angle);
Quat GetQ2I(int code);

// A is an angle, R radians, F a forward vector and Q a rotation.
Vec3 GetA2Forward(float angle);
Vec3 GetQ2F(Quat rotation);
Vec3 GetR2F(float radians);
float GetF2A(Vec3 forward);
float GetF2R(Vec3 forward);
Quat GetF2Q(Vec3 forward);
// The direction of the rotation's tilt, not its heading.
float GetQ2A(Quat rotation);

}  // namespace kelm::ActorDirector
