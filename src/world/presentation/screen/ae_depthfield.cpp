/*
 * Entering also has the scene camera make a depth texture for the shader. When the fade-out ends,
 * the component is disabled, and OnHidden turns that texture off.
 */
#include "world/presentation/screen/ae_depthfield.h"

#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {

COMPONENT(ae_depthfield, Component);

void ae_depthfield::enter(float lerpTime, float focusDist) {
  const auto effect = get_or_create<ae_depthfield>();
  if (!effect) return;
  // The scene camera exists here, since get_or_create() finds no effect without one.
  LayerStatic::findSceneCam()->makesDepthTexture = true;
  effect->m_focusDist = focusDist;
  effect->_enter(lerpTime);
}

void ae_depthfield::exit(float lerpTime) {
  if (const auto effect = get<ae_depthfield>()) effect->_exit(lerpTime);
}

void ae_depthfield::OnRenderImage(const Target& source, const Target& destination) {
  // At half fade a distance of 0.08 reaches the shader as 0.04.
  Defocus(source, destination, ShareRes::inst->DepthField, m_focusDist);
}

void ae_depthfield::OnHidden() {
  if (const Ref<Camera> scene = LayerStatic::findSceneCam()) scene->makesDepthTexture = false;
}

}  // namespace kelm
