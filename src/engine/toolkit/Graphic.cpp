#include "engine/toolkit/Graphic.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/text/Font.h"

namespace kelm {

COMPONENT(Graphic, Renderer, FIELDS(m_color));

void Graphic::SetColor(Color color) { Change(m_color, color); }

void Graphic::SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

void Graphic::SetGroupAlpha(float alpha) { Change(m_groupAlpha, Clamp01(alpha)); }

const Ptr<Mesh>& Graphic::GetMesh() const {
  const bool atlasChanged = m_printedFont && m_printedFont->Generation() != m_printedGeneration;
  // The mesh only caches the settings, so bringing it up to date changes nothing that a caller can see.
  if (m_changed || atlasChanged) const_cast<Graphic*>(this)->Rebuild();
  return m_mesh;
}

Bounds Graphic::LocalBounds() const { return GetMesh()->LocalBounds(); }

Bounds Graphic::WorldBounds() const { return LocalBounds().Transformed(OwnNode().WorldMatrix()); }

Renderer::Geometry Graphic::GeometryFor(const Camera&) {
  if (GetMesh()->IsEmpty()) return {};
  return {m_mesh.Get(), OwnNode().WorldMatrix()};
}

void Graphic::MarkAsChanged() { m_changed = true; }

void Graphic::DependOn(const Ptr<Font>& font) {
  m_printedFont = font;
  m_printedGeneration = font->Generation();
}

void Graphic::Rebuild() {
  m_printedFont = nullptr;
  Quads quads;
  quads.reserve(m_mesh->Vertices().size());
  // Whoever asks for bounds, the drawing code above all, must not pay for one graphic's fault.
  if (!Guarded("building a graphic", [&] { OnFill(quads); })) quads.clear();
  if (m_groupAlpha < 1) {
    for (Vertex& vertex : quads) vertex.color.a = static_cast<uint8_t>(vertex.color.a * m_groupAlpha);
  }
  m_mesh->SetQuads(quads);
  m_changed = false;
}

}  // namespace kelm
