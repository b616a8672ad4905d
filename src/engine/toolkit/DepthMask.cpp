/*
 * Draws one rectangle with the depth mask material, and rebuilds it after its size or anchor
 * changes.
 */
#include "engine/toolkit/DepthMask.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(DepthMask, Graphic, FIELDS(m_size, m_anchor));

DepthMask::DepthMask() {
  // Made by the first mask and shared by all.
  static const Ptr<Material> material = Material::Create(StandardShader::kDepthMask);
  SetMaterial(material);
}

void DepthMask::SetSize(Vec2 size) { Change(m_size, size); }

void DepthMask::SetAnchor(Anchor anchor) { Change(m_anchor, anchor); }

void DepthMask::OnFill(Quads& quads) { AddQuad(quads, AnchoredRect(m_size, m_anchor), {}, kWhite); }

}  // namespace kelm
