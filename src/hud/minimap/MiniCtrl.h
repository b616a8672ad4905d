// The minimap's edge: a quad over the camera's view that the interface draws, seen only where its clip texture lets
// it through, so that the map fades into its frame. Its material takes the clip rectangle and the texture just before
// each drawing.
#pragma once

#include "engine/toolkit/Graphic.h"

namespace kelm {

class Material;
class Texture;

class MiniCtrl : public Graphic {
 public:
  Geometry GeometryFor(const Camera& camera) override;

  Vec4 drawCallClipRange{0, 0, 1, 1};  // the clip's offset (x, y) and size (z, w), over the quad from 0 to 1
  Ptr<Material> mDynamicMat;
  Ptr<Texture> clipTexture;
  Vec2 size{100, 100};

 private:
  void OnCreated() override;
  void OnFill(Quads& quads) override;
};

}  // namespace kelm
