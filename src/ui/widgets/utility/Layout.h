// UIUtility's functions that measure and place nodes.
#pragma once

#include <array>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kelm {

class Node;

namespace UIUtility {

// The box around all that a subtree draws, in the space of `root` or else its own. With nothing there it is empty.
// Without `includeAllChildren`, a child that has a collider is left out with all below it.
Bounds GetRendererBoundsInChildren(const Ref<Node>& node, bool considerInactive = false);
Bounds GetRendererBoundsInChildren(const Ref<Node>& root, const Ref<Node>& node, bool includeAllChildren,
                                   bool considerInactive);
// The same for the sprites alone.
Bounds CalculateRelativeSpriteBounds(const Ref<Node>& node, bool considerInactive = false);
Bounds CalculateRelativeSpriteBounds(const Ref<Node>& root, const Ref<Node>& child, bool considerInactive = false);
// Flat: the result has no depth.
Bounds MergeBounds(const Bounds& first, const Bounds& second);
// Of a box in the node's space: lower left, upper left, upper right, lower right.
std::array<Vec3, 4> GetWorldCorners(const Ref<Node>& node, const Bounds& box);

void ResetTramsform(const Ref<Node>& node);
void SetLocalParent(const Ref<Node>& node, const Ref<Node>& parent);
// A coordinate given as 0 stays as it is.
void SetLocalXYZ(const Ref<Node>& node, float x, float y, float z);
// At the frame's end.
void DestroyChild(const Ref<Node>& parent);

// Counter-clockwise in the x-y plane, above 0 and up to 360.
float Angle_360(Vec3 from, Vec3 to);

}  // namespace UIUtility
}  // namespace kelm
