// A band through a list of points, such as a chain or a beam. Its texture is stretched once from end to end.
#pragma once

#include "engine/render/effects/EffectRenderer.h"

namespace kelm {

class LineRenderer : public EffectRenderer {
 public:
  LineRenderer();
  Bounds WorldBounds() const override;

  List<Vec3> points;
  bool worldSpace = true;
  float startWidth = 0.2f;
  float endWidth = 0.2f;
  Color startColor;
  Color endColor;

 protected:
  void AddQuads(const Camera& camera, std::vector<Vertex>& corners) const override;

 private:
  Vec3 WorldPoint(int index) const;
};

}  // namespace kelm
