#include "features/settings/PerformanceSet.h"

#include "world/presentation/EquipGlow.h"
#include "world/presentation/screen/RenderDepth.h"
#include "world/presentation/screen/ShareRes.h"

namespace kelm {

// The best quality, whatever the device.
void PerformanceSet::Init() {
  ShareRes::init();
  EquipGlow::init();
  RenderDepth::init();
}

}  // namespace kelm
