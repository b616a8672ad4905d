/*
 * Passes the same rectangle as the place and as the shown part, so the sliced picture is not
 * clipped.
 */
#include "engine/toolkit/sprites/SlicedSprite.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Slicing.h"

namespace kelm {

COMPONENT(SlicedSprite, Sprite);

void SlicedSprite::Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const {
  AddSlicedQuads(quads, picture, place, place, GetColor());
}

}  // namespace kelm
