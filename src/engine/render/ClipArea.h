// Cuts everything drawn in a subtree to a rectangle. Areas inside one another intersect.
#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace kelm {

class Node;

// The cut is the upright box that the rectangle covers on the screen.
class ClipArea : public Component {
 public:
  // Whether an area around `node` cuts a world point away: what cannot be seen must not be pressed.
  static bool Hides(const Node& node, Vec3 point);

  Ref<Node> ClippedRoot() const;
  Bounds WorldBounds() const;

  Rect rect;          // in the space of this component's node
  Ref<Node> subtree;  // what is cut; this component's node when not set

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Roster<ClipArea> m_listing;
};

}  // namespace kelm
