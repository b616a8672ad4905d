#include "engine/toolkit/sprites/TextureSprite.h"

#include "engine/render/Texture.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(TextureSprite, PlainSprite, FIELDS(m_texture, m_pixelsPerUnit));

void TextureSprite::SetTexture(Ptr<Texture> texture) {
  if (Change(m_texture, texture)) ShowTexture();
}

void TextureSprite::SetPixelsPerUnit(float pixelsPerUnit) {
  if (pixelsPerUnit > 0 && Change(m_pixelsPerUnit, pixelsPerUnit)) ShowTexture();
}

void TextureSprite::OnCopied(const Component&) { ShowTexture(); }

// A collection of one picture, or of none, so that a texture that is taken away is also let go.
void TextureSprite::ShowTexture() {
  List<SpriteDefinition> pictures;
  if (m_texture) {
    const Vec2 size = Vec2(m_texture->Width(), m_texture->Height()) / m_pixelsPerUnit;
    pictures.Add({"texture", size, {0, 0, 1, 1}});
  }
  SetSprite(New<SpriteCollection>(m_texture, std::move(pictures)), 0);
}

}  // namespace kelm
