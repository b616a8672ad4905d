// A whole texture as a sprite: a portrait, a map, a screenshot.
#pragma once

#include "engine/toolkit/sprites/PlainSprite.h"

namespace kelm {

// It has its materials to itself.
class TextureSprite : public PlainSprite {
 public:
  const Ptr<Texture>& GetTexture() const { return m_texture; }
  // No texture shows nothing.
  void SetTexture(Ptr<Texture> texture);

  // Decides the size until the dimensions are set.
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  void SetPixelsPerUnit(float pixelsPerUnit);

 private:
  void OnCopied(const Component& original) override;
  void ShowTexture();

  Ptr<Texture> m_texture;
  float m_pixelsPerUnit = 1;
};

}  // namespace kelm
