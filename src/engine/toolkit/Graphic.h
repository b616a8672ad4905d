// The base of everything flat: a renderer that builds a small mesh of quads from its own settings.
//
// The mesh is built when it is next drawn or measured. So any number of writes cost one build, hidden graphics cost
// none, and bounds are right in the call that changed them, also on an inactive node.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/toolkit/Quads.h"

namespace kelm {

class Font;

class Graphic : public Renderer {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color);
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha);
  // With the fade of its group.
  float DrawnAlpha() const { return m_color.a * m_groupAlpha; }
  // For AlphaGroup: multiplies the opacity of whatever `OnFill` gives.
  void SetGroupAlpha(float alpha);

  const Ptr<Mesh>& GetMesh() const;
  // Of the mesh, in the node's space.
  Bounds LocalBounds() const;

  Bounds WorldBounds() const override;
  Geometry GeometryFor(const Camera& camera) override;

 protected:
  // Appends what to draw, in the node's space, to an empty list.
  virtual void OnFill(Quads& quads) = 0;
  virtual void MarkAsChanged();
  // For `OnFill`, after printing: the quads are built again if the font's atlas ever starts afresh.
  void DependOn(const Ptr<Font>& font);

  // What every setter does: a value that is no different changes nothing, and gives false.
  template <class Setting, class Value>
  bool Change(Setting& setting, const Value& value) {
    if (setting == value) return false;
    setting = value;
    MarkAsChanged();
    return true;
  }

 private:
  void Rebuild();

  Color m_color;
  float m_groupAlpha = 1;
  Ptr<Mesh> m_mesh = New<Mesh>();
  bool m_changed = true;
  Ptr<Font> m_printedFont;
  int m_printedGeneration = 0;
};

}  // namespace kelm
