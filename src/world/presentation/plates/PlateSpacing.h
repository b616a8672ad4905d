// Keeps the labels of the scene readable, once in every frame: a plate over a head that would cover a nearer one rises
// above it, and one that the interface would cover, or that would have to rise too far, is not drawn; nor is a gate's
// name that the interface would cover.
#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"

namespace kelm::PlateSpacing {

// A plate at rest, in pixels of the screen (y up), and its distance from the camera.
struct Resting {
  Rect onScreen;
  float depth = 0;
  bool own = false;  // the player's own, which is placed first and keeps its place
};

// Where a plate goes: raised by `lift` pixels, or hidden.
struct Placed {
  float lift = 0;
  bool shown = true;
};

// A plate rises at most this many times its own height before it gives way.
inline constexpr float kMostLift = 3;
// Between a plate and the one that it rises over: enough that the two read as two people's, and not as the lines of
// one plate.
inline constexpr float kGap = 10;

// In the order of `plates`. The player's own plate keeps its place, and so does the nearest of the others; each farther
// one rises over those already placed that it would cover. What the interface's pictures cover is hidden, and takes
// no room from the others.
std::vector<Placed> Place(std::span<const Resting> plates, std::span<const Rect> interface);

// Places the plates and the gates' names that stand in the scene now, against what the interface draws.
void ArrangeAll();

}  // namespace kelm::PlateSpacing
