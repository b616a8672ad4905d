/*
 * Fades a shader from ShareRes in and out over the picture. Entering may create the component,
 * while exiting only looks for one, so an exit without an enter does nothing.
 */
#include "world/presentation/screen/ae_blackwhite.h"

#include "engine/scene/Registration.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {

COMPONENT(ae_blackwhite, Component);

void ae_blackwhite::enter(float lerpTime) {
  if (const auto effect = get_or_create<ae_blackwhite>()) effect->_enter(lerpTime);
}

void ae_blackwhite::exit(float lerpTime) {
  if (const auto effect = get<ae_blackwhite>()) effect->_exit(lerpTime);
}

void ae_blackwhite::OnRenderImage(const Target& source, const Target& destination) {
  Tint(source, destination, ShareRes::inst->blackwhite);
}

}  // namespace kelm
