/*
 * Fades a sepia tint over the picture. enter creates the effect on demand, exit acts only where
 * one exists, and OnRenderImage draws with the speia resource of ShareRes.
 */
#include "world/presentation/screen/ae_speia.h"

#include "engine/scene/Registration.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {

COMPONENT(ae_speia, Component);

void ae_speia::enter(float lerpTime) {
  if (const auto effect = get_or_create<ae_speia>()) effect->_enter(lerpTime);
}

void ae_speia::exit(float lerpTime) {
  if (const auto effect = get<ae_speia>()) effect->_exit(lerpTime);
}

void ae_speia::OnRenderImage(const Target& source, const Target& destination) {
  Tint(source, destination, ShareRes::inst->speia);
}

}  // namespace kelm
