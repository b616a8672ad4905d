/*
 * Draws one glowing square that faces the camera, sized anew for each view by a trip through
 * viewport space and back.
 */
#include "engine/render/effects/LensFlare.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(LensFlare, Renderer, FIELDS(brightness, size, color));

LensFlare::LensFlare() {
  static const Ptr<Material> glare = Material::Create(StandardShader::kSpriteAdditive, Texture::SoftDot());
  SetMaterial(glare);
}

// Only the source counts: a flare is gone once that has left the view.
Bounds LensFlare::WorldBounds() const { return {OwnNode().Position(), kZero}; }

void LensFlare::AddQuads(const Camera& camera, std::vector<Vertex>& corners) const {
  if (brightness <= 0) return;
  const Vec3 centre = OwnNode().Position();
  // Steps up from the centre at the same depth, then measures that step in the world. Size 0.3 at
  // brightness 0.5 gives 0.075 of the view's height as the radius.
  const Vec3 rim = camera.WorldToViewportPoint(centre) + Vec3(0, size * brightness / 2, 0);
  const float radius = Distance(camera.ViewportToWorldPoint(rim), centre);
  const Quat facing = camera.OwnNode().Rotation();
  AddSquare(corners, centre, facing * kRight * radius, facing * kUp * radius, color.WithAlpha(color.a * brightness));
}

}  // namespace kelm
