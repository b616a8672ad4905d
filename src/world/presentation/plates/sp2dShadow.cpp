/*
 * Lays a picture flat a little above its node. OnLoadComplete finds or adds the sprite on the
 * model, and onyy puts the picture on it.
 */
#include "world/presentation/plates/sp2dShadow.h"

#include "engine/render/Texture.h"
#include "engine/toolkit/sprites/TextureSprite.h"

namespace kelm {

// A picture 600 pixels wide covers two metres, before any scaling.
constexpr float kPixelsPerMetre = 300;
constexpr float kLift = 0.1f;

sp2dShadow::sp2dShadow() {
  gameObject()->SetName("shadow");
  set_layer(LayerStatic::minimap);
}

bool sp2dShadow::OnLoadComplete(const Ref<Node>& model) {
  if (!sp2dActor::OnLoadComplete(model)) return false;
  m_yy = model->GetOrAddComponent<TextureSprite>();
  set_rotate(kLyingFlat);
  return true;
}

void sp2dShadow::onyy(const std::string&, const Any& resource) {
  const Ptr<Texture> picture = As<Texture>(resource);
  // A resource that is no texture changes nothing, nor does a picture that comes before the model.
  if (!picture || !m_yy) return;
  m_yy->SetPixelsPerUnit(kPixelsPerMetre);
  m_yy->SetTexture(picture);
  const Ref<Node> node = m_yy->GetNode();
  node->SetLayer(LayerStatic::layerActor);
  node->SetPosition(node->Position() + kUp * kLift);
}

}  // namespace kelm
