// What the guide's highlights share: reading an "x,y" column, the depths that keep them in front of the mask, and
// the layer that they take beside their target.
#pragma once

#include <optional>
#include <string>

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Node;

namespace GuidePlacement {

inline constexpr float kInFront = -40;
// In front of the forced step's blocking box and mask.
inline constexpr float kOverBlockBox = -670;
// Nothing of the guide comes nearer than this, but for a highlight hung on a pop-up, which comes just in front of it.
inline constexpr float kNearest = -900;

// Two numbers cut at a comma; nothing when the column is empty or not two numbers.
std::optional<Vec2> Pair(const std::string& text);
// Where the middle of the target's bounds lies from its origin: the frame, the hole and the words are placed around
// it, so that a target whose origin is a corner is framed all the same.
Vec2 MiddleOf(const Ref<Node>& target);
// The second interface layer while a model shows in the interface, else the target's own.
int LayerFor(int targetLayer);
void SetWorldZ(const Ref<Node>& node, float z);
void KeepInFrontOfMask(const Ref<Node>& node);

}  // namespace GuidePlacement

}  // namespace kelm
