// An invisible rectangle that hides whatever its camera draws behind it. Four of them frame a model in a window.
//
// To cut a subtree to a rectangle and leave its background alone, as a list does, use a ClipArea.
#pragma once

#include "engine/toolkit/Anchor.h"
#include "engine/toolkit/Graphic.h"

namespace kelm {

class DepthMask : public Graphic {
 public:
  DepthMask();

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size);
  Anchor GetAnchor() const { return m_anchor; }
  void SetAnchor(Anchor anchor);

 private:
  void OnFill(Quads& quads) override;

  Vec2 m_size{100, 100};
  Anchor m_anchor = Anchor::MiddleCenter;
};

}  // namespace kelm
