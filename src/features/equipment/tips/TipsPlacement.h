// How a tip and what it opens beside it are moved back onto the design screen.
#pragma once

#include "base/Geometry.h"
#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Node;

// What a node draws, where it stands.
Bounds PlacedBounds(const Ref<Node>& node);
// The move that brings the box back onto the screen, with a margin: each edge that lies outside moves it back by its
// overflow and 20 more. The edges are measured before any move, and the moves add up.
Vec3 BackOntoScreen(const Bounds& box);
// The same for two boxes together.
Vec3 BackOntoScreen(const Bounds& first, const Bounds& second);

}  // namespace kelm
