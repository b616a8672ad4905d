// A picture whose middle stretches while its rim keeps its size: panels, buttons and frames.
#pragma once

#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

class SlicedSprite : public Sprite {
 protected:
  void Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const override;
};

}  // namespace kelm
