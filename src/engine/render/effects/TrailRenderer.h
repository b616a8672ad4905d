// A band that its node leaves behind as it moves. The start values hold at the node, the end values at the tail.
#pragma once

#include <deque>

#include "engine/render/effects/EffectRenderer.h"

namespace kelm {

class TrailRenderer : public EffectRenderer {
 public:
  TrailRenderer();
  // Forgets the way so far, as after a teleport.
  void Clear();
  Bounds WorldBounds() const override;

  float time = 0.5f;  // seconds until a point has faded
  float minPointDistance = 0.1f;
  float startWidth = 0.3f;
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};

 protected:
  void LateUpdate() override;
  void OnHidden() override;
  void AddQuads(const Camera& camera, std::vector<Vertex>& corners) const override;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  std::deque<Point> m_points;  // newest first
};

}  // namespace kelm
