// Remembers the materials that a body or a weapon came with, so that any look can be undone.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class Material;
class Renderer;

class MaterialStore : public Component {
 public:
  // The model's store, added and filled if it has none.
  static Ref<MaterialStore> Of(const Ref<Node>& model);

  // Shared by all, and asked for by the first store. Each draws nothing until its file has arrived.
  static const Ptr<Material>& TransparentSelf();
  static const Ptr<Material>& TransparentOther();
  static const Ptr<Material>& RectHole();

  void Init();
  void SetEmission(Color color);
  void RestoreBody();

  Ref<Renderer> BodyMeshRenderer;
  Ref<Renderer> WeaponMeshRenderer;
  List<Ptr<Material>> BodyDefaults;
  List<Ptr<Material>> WeaponDefaults;
  Color defaultEmission{0, 0, 0, 0};
  bool outlined = false;  // The body is the main player's, and keeps its extra pass.
  Ref<Node> BodyEffectGO;
  Ref<Node> FootEffectGO;
  Ref<Node> WeaponEffectGO;
};

}  // namespace kelm
