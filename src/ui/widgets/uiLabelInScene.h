// Marks a label that stands in the 3D scene: it goes on the scene-label layer and shares a material with its kind.
#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class Font;
class Material;

class uiLabelInScene : public Component {
 public:
  // The material of all scene labels in that font.
  static Ptr<Material> MaterialFor(const Ptr<Font>& font);

  void ResetLayer();

  // The presentation changes its shader around the scene pass. Empty until there is a scene label.
  static inline Ptr<Material> labelMat;

 private:
  void OnShown() override;
};

}  // namespace kelm
