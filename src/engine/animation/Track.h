// How one property of one bone changes during a clip.
#pragma once

#include <string>
#include <vector>

#include "base/Math.h"

namespace kelm {

enum class BoneProperty { Position, Rotation, Scale };

// Every property travels as four floats, so that poses are flat arrays. A rotation is (x, y, z, w).
inline Vec4 PackRotation(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat UnpackRotation(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
// That property of a bone which is placed so.
Vec4 RestValue(BoneProperty property, Vec3 position, Quat rotation, Vec3 scale);
Vec4 BlendProperty(BoneProperty property, Vec4 from, Vec4 to, float t);

struct Track {
  struct Key {
    float time = 0;
    Vec4 value;
  };

  std::string bone;  // a node's name; names are unique within a skeleton
  BoneProperty property = BoneProperty::Rotation;
  Vec4 rest;              // the value in clips that lack this track
  bool stepped = false;   // holds each key instead of blending to the next
  std::vector<Key> keys;  // by rising time

  Vec4 Sample(float time) const;
};

}  // namespace kelm
