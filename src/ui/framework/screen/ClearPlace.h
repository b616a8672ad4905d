// Where a passing notice or message goes when what it would cover stands at its own place: straight up or down to the
// nearest place that leaves every such box seen.
#pragma once

#include <span>

#include "base/Geometry.h"
#include "base/List.h"

namespace kelm {

class Node;

// Whether two boxes share some of the screen's plane; boxes that only touch do not.
bool OverlapOnScreen(const Bounds& one, const Bounds& other);

// How far up (positive) or down to move `home` so that it lies on none of `others` and stays on the screen, all in the
// interface's units about the screen's middle: 0 when it is clear where it stands, otherwise the nearest place `gap`
// above or below one of them (upwards of two as near), or 0 again when no such place is clear.
float ClearShift(const Bounds& home, std::span<const Bounds> others, float gap);

// The buttons that a passing banner or line of gains must leave seen, in the space of `space`: every button of a shown
// window that the player may tap now. Of the main screens only the menu that they open over themselves counts, since
// their notices have places of their own beside the rest; and neither is a surface or a backdrop (a button with
// nothing to do, or as wide or as tall as half the screen).
List<Bounds> ShownWindowButtons(const Node& space);

}  // namespace kelm
