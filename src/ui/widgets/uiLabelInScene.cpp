#include "ui/widgets/uiLabelInScene.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/text/Font.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(uiLabelInScene, Component, HANDLERS(ResetLayer));

// Long enough for an actor to have put its whole tree on its own layer.
constexpr float kResetLayerDelay = 2;

Ptr<Material> uiLabelInScene::MaterialFor(const Ptr<Font>& font) {
  // A material holds its atlas, so the key stays valid.
  static std::map<const Texture*, Ptr<Material>> materials;
  Ptr<Material>& material = materials[font->GetTexture().Get()];
  if (!material) {
    material = font->GetMaterial()->Copy();
    labelMat = material;
  }
  return material;
}

void uiLabelInScene::ResetLayer() { GetNode()->SetLayer(Layer::kSceneLabel); }

void uiLabelInScene::OnShown() {
  if (const auto label = GetComponent<sp2dUILabel>()) label->SetMaterial(MaterialFor(label->TrueTypeFont()));
  CallAfter(kResetLayerDelay, {this, &uiLabelInScene::ResetLayer});
}

}  // namespace kelm
