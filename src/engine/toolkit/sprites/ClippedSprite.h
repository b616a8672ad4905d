// A rectangular part of a picture, left where it would be in the whole: the fill of a bar. It is sliced first.
#pragma once

#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

class ClippedSprite : public Sprite {
 public:
  // In fractions of the sprite, from its lower left corner.
  const Rect& ClipRect() const { return m_clip; }
  void SetClipRect(const Rect& fractions);

 protected:
  void Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const override;

 private:
  Rect m_clip{0, 0, 1, 1};
};

}  // namespace kelm
