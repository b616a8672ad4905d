/*
 * Maps the picture's full atlas rectangle onto the whole place, stretching it where the sizes
 * differ.
 */
#include "engine/toolkit/sprites/PlainSprite.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(PlainSprite, Sprite);

void PlainSprite::Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const {
  AddQuad(quads, place, picture.uv, GetColor());
}

}  // namespace kelm
