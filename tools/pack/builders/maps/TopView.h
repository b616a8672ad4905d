// A map as seen from straight above, for the map windows. It is painted without a screen.
#pragma once

#include "engine/render/ImageCodec.h"

namespace kelm {

class Landscape;

// Shows the square from the origin to `side`, with z upwards.
ImageCodec::Picture PaintTopView(const Landscape& landscape, float side);

}  // namespace kelm
