/*
 * Ignores cameras and renderers, so no glow is applied.
 */
#include "world/presentation/EquipGlow.h"

namespace kelm {

void EquipGlow::add_cam(const Ref<Camera>&) {}
void EquipGlow::rmv_cam(const Ref<Camera>&) {}
void EquipGlow::affect(const Ref<Renderer>&, int) {}

}  // namespace kelm
