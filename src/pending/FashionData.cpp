#include "features/mounts/fashion/FashionData.h"
#include "core/Log.h"
#include "protocol/Records.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

FashionData& FashionData::Instance() {
  static auto* const instance = new FashionData;
  return *instance;
}
void FashionData::UnInit() {}
void FashionData::Init() {}
void FashionData::OpenSurface() {}
Ptr<FashionProtoInfo> FashionData::GetFashionInfo(uint32_t) const { return nullptr; }
// A look is chosen, and the looks and mounts are opened, only by a tap, which is told why nothing changes.
void FashionData::SurfaceSelectReq(int, int) {
  Log::Info("the looks are not built yet");
  UIUtility::WaitOpen();
}

void FashionData::JumpGodEquipCompose(bool) {}
void FashionData::JumpRide() {
  Log::Info("the mounts are not built yet");
  UIUtility::WaitOpen();
}
void FashionData::JumpFashion() {
  Log::Info("the fashion is not built yet");
  UIUtility::WaitOpen();
}

}  // namespace kelm
