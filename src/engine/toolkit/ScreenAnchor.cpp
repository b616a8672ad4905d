/*
 * Places its node from the current screen extents when shown and at each late update, and so
 * follows a resized window.
 */
#include "engine/toolkit/ScreenAnchor.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"

namespace kelm {

COMPONENT(ScreenAnchor, Component, FIELDS(anchor, offset));

void ScreenAnchor::Place() {
  const Rect screen = InterfaceCamera::ScreenExtents();
  const Vec3 current = GetNode()->Position();
  const Vec3 wanted{screen.Min() + screen.Size() * FractionOf(anchor) + offset, current.z};
  // Skips the write when nothing moved, which is the usual frame.
  if (wanted != current) GetNode()->SetPosition(wanted);
}

void ScreenAnchor::OnShown() { Place(); }

void ScreenAnchor::LateUpdate() { Place(); }

}  // namespace kelm
