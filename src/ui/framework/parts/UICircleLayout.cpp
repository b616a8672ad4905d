/*
 * Places each child by the angle of its slot, once on creation and then whenever Reposition is
 * called, which is needed after children or fields change.
 */
#include "ui/framework/parts/UICircleLayout.h"

#include "base/Checked.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(UICircleLayout, Component,
          FIELDS(radius, initialDegree, clockwise, startIndex, convertToInt, faceToCenter, initialRotate));

void UICircleLayout::OnCreated() { Reposition(); }

void UICircleLayout::Reposition() {
  const int count = GetNode()->ChildCount();
  // Without children the step would divide by zero; with no radius the children stay where they
  // are.
  if (count == 0 || Approximately(radius, 0)) return;
  const float step = (clockwise ? -360.0f : 360.0f) / count;
  for (int i = 0; i < count; ++i) {
    // With four children, counter-clockwise, initialDegree 90 and startIndex 1, the first child
    // stands at 180 degrees and the last, wrapped to slot 0, at 90.
    const float angle = initialDegree + step * ((startIndex + i) % count);
    Vec2 place = Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)) * radius;
    if (convertToInt) place = {RoundHalfEven(place.x), RoundHalfEven(place.y)};
    const Ref<Node> child = GetNode()->Child(i);
    child->SetLocalEuler({0, 0, faceToCenter ? angle + initialRotate : 0});
    child->SetLocalPosition({place, 0});
  }
}

}  // namespace kelm
