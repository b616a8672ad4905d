/*
 * Fades the blur in and out. enter creates the effect on demand, exit leaves a missing one alone,
 * and OnRenderImage draws with the VDepthField resource, up to a blur of 0.8.
 */
#include "world/presentation/screen/ae_vdepthfield.h"

#include "engine/scene/Registration.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {

COMPONENT(ae_vdepthfield, Component);

void ae_vdepthfield::enter(float lerpTime) {
  if (const auto effect = get_or_create<ae_vdepthfield>()) effect->_enter(lerpTime);
}

void ae_vdepthfield::exit(float lerpTime) {
  if (const auto effect = get<ae_vdepthfield>()) effect->_exit(lerpTime);
}

void ae_vdepthfield::OnRenderImage(const Target& source, const Target& destination) {
  constexpr float kFullBlur = 0.8f;
  Defocus(source, destination, ShareRes::inst->VDepthField, kFullBlur);
}

}  // namespace kelm
