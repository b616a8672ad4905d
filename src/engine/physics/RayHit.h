// Where a ray met a collider.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Collider;
class Node;

struct RayHit {
  float distance = 0;
  Vec3 point;
  Vec3 normal;
  Vec2 uv;  // these two are zero except on a mesh
  Vec2 lightmapUv;
  Ref<Collider> collider;
  Ref<Node> node;
};

}  // namespace kelm
