// A picture as one quad.
#pragma once

#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

class PlainSprite : public Sprite {
 protected:
  void Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const override;
};

}  // namespace kelm
