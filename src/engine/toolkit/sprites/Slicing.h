// Stretches a picture over a rectangle in up to nine patches, so that its rim keeps its size.
#pragma once

#include "engine/toolkit/Quads.h"

namespace kelm {

struct SpriteDefinition;

// Appends only what lies within `shown`. Where `place` is too small for the rim, the rim shrinks.
void AddSlicedQuads(Quads& quads, const SpriteDefinition& picture, const Rect& place, const Rect& shown, Color32 color);

}  // namespace kelm
