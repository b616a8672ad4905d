/*
 * Sets the node's local x and y to zero once at the start, and keeps z.
 */
#include "world/presentation/screen/CameraPixelAdpter.h"

#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(CameraPixelAdpter, Component);

void CameraPixelAdpter::OnStarted() { GetNode()->SetLocalPosition({0, 0, GetNode()->LocalPosition().z}); }

}  // namespace kelm
