/*
 * Works out the value of a bone property at rest, between two values, or at a moment of a track.
 * Sample finds the keys around the time and leaves the mixing to BlendProperty.
 */
#include "engine/animation/Track.h"

#include <algorithm>

namespace kelm {

Vec4 RestValue(BoneProperty property, Vec3 position, Quat rotation, Vec3 scale) {
  if (property == BoneProperty::Rotation) return PackRotation(rotation);
  return {property == BoneProperty::Position ? position : scale, 0};
}

Vec4 BlendProperty(BoneProperty property, Vec4 from, Vec4 to, float t) {
  if (from == to) return to;
  if (property != BoneProperty::Rotation) return from + (to - from) * t;
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative avoids the long way round.
  const float shortWay = Sign(glm::dot(from, to));
  return glm::normalize(from * (1 - t) + to * (shortWay * t));
}

Vec4 Track::Sample(float time) const {
  if (keys.empty()) return rest;
  // Finds the first key later than the time, so of several keys at one time the last counts and
  // the divisor below is never zero. Outside the keys the nearest one holds.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const auto from = to - 1;
  if (to == keys.end() || stepped) return from->value;
  return BlendProperty(property, from->value, to->value, (time - from->time) / (to->time - from->time));
}

}  // namespace kelm
