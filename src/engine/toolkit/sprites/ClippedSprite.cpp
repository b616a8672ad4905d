#include "engine/toolkit/sprites/ClippedSprite.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Slicing.h"

namespace kelm {

COMPONENT(ClippedSprite, Sprite, FIELDS(m_clip));

void ClippedSprite::SetClipRect(const Rect& fractions) { Change(m_clip, fractions); }

void ClippedSprite::Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const {
  // A bar's share is often a quotient, and nought over nought must show as empty.
  const Rect clip{Clamp01(m_clip.x), Clamp01(m_clip.y), Clamp01(m_clip.width), Clamp01(m_clip.height)};
  AddSlicedQuads(quads, picture, place, PartOf(place, clip), GetColor());
}

}  // namespace kelm
