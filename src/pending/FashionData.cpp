#include "features/mounts/fashion/FashionData.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

FashionData& FashionData::Instance() {
  static auto* const instance = new FashionData;
  return *instance;
}
void FashionData::UnInit() {}
void FashionData::Init() {}
void FashionData::OpenSurface() {}
// A look is chosen, and the looks and mounts are opened, only by a tap, which is told why nothing changes.
void FashionData::SurfaceSelectReq(int, int) { UIUtility::WaitOpen(); }

void FashionData::JumpGodEquipCompose(bool) {}
void FashionData::JumpRide() { UIUtility::WaitOpen(); }
void FashionData::JumpFashion() { UIUtility::WaitOpen(); }

}  // namespace kelm
