// Where a picture is taken from, frozen for one drawing: a camera's, the sun's or a projector's.
#pragma once

#include <array>
#include <cstdint>

#include "base/Geometry.h"
#include "base/Math.h"
#include "engine/scene/Layer.h"

namespace kelm {

class Camera;

struct Lens {
  bool orthographic = false;
  float orthographicSize = 1;
  float fieldOfView = 60;
  float aspect = 1;
  float nearClip = 0.3f;
  float farClip = 1000;

  Mat4 Projection() const;
};

struct Viewpoint {
  explicit Viewpoint(const Camera& camera);
  Viewpoint(const Mat4& view, const Mat4& projection, const Rect& pixels, uint32_t layers);

  static Mat4 ViewFrom(Vec3 position, Quat rotation);

  bool HasLayer(int layer) const { return layers >> layer & 1; }
  bool Sees(const Bounds& bounds, int layer) const;
  // What blended draws are sorted by.
  float DistanceTo(Vec3 point) const;
  // The pixels that a box may cover, not cut to the viewport.
  Rect Cover(const Bounds& bounds) const;
  // The box around everything that can be seen.
  Bounds Volume() const;
  Vec3 Unproject(Vec3 deviceCoordinates) const;

  Mat4 viewProjection;
  Vec3 eye;
  Vec3 forward;
  bool orthographic;
  Rect pixels;
  uint32_t layers;
  std::array<Plane, 6> planes;
  std::array<float, Layer::kCount> layerReach{};  // 0 for no limit
};

}  // namespace kelm
