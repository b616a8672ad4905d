// A picture repeated from the lower left until it fills the sprite's dimensions.
#pragma once

#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

class TiledSprite : public Sprite {
 protected:
  void Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const override;
};

}  // namespace kelm
