// Paints the layers of a sprite or a picture. sandbox/content/UI/Theme/_README.md describes them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/toolkit/text/FontFace.h"
#include "tools/pack/builders/sprites/Canvas.h"
#include "tools/pack/builders/sprites/SpriteElement.h"

namespace kelm {

class SpritePainter {
 public:
  SpritePainter();

  Canvas Draw(const SpriteElement& sprite, float pixelsPerUnit) const;

 private:
  void DrawLayer(const SpriteElement& layer, Vec2 spriteSize, Canvas& canvas) const;
  char32_t IconOf(const SpriteElement& layer) const;

  std::unique_ptr<FontFace> m_icons;
  std::unique_ptr<FontFace> m_letters;
  std::map<std::string, char32_t> m_iconNames;
};

}  // namespace kelm
