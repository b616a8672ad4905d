/*
 * Draws one quad, centred on its node and tinted with the graphic's colour, through a material
 * that gets its clip values anew whenever the geometry is asked for.
 */
#include "hud/minimap/MiniCtrl.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(MiniCtrl, Graphic, FIELDS(mDynamicMat, clipTexture, size), OPTIONAL(drawCallClipRange));

const ShaderName kClipRange = "_ClipRange0";
const ShaderName kClipTexture = "_ClipTex";

void MiniCtrl::OnCreated() {
  Graphic::OnCreated();
  SetMaterial(mDynamicMat);
}

Renderer::Geometry MiniCtrl::GeometryFor(const Camera& camera) {
  if (mDynamicMat) {
    const Vec4 clip = drawCallClipRange;
    // Packs the rectangle as offset and scale: {0.25, 0.25, 0.5, 0.5} becomes {-0.5, -0.5, 2, 2}.
    // The size (z, w) must not be zero, since both parts divide by it.
    mDynamicMat->SetVector(kClipRange, {-clip.x / clip.z, -clip.y / clip.w, 1 / clip.z, 1 / clip.w});
    mDynamicMat->SetTexture(kClipTexture, clipTexture);
  }
  return Graphic::GeometryFor(camera);
}

void MiniCtrl::OnFill(Quads& quads) {
  AddQuad(quads, {-size.x / 2, -size.y / 2, size.x, size.y}, {0, 0, 1, 1}, Color32(GetColor()));
}

}  // namespace kelm
