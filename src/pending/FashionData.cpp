#include "features/mounts/fashion/FashionData.h"
#include "core/Log.h"

namespace kelm {

FashionData& FashionData::Instance() {
  static auto* const instance = new FashionData;
  return *instance;
}
void FashionData::UnInit() {}
void FashionData::Init() {}
void FashionData::OpenSurface() {}
void FashionData::SurfaceSelectReq(int, int) {}

void FashionData::JumpGodEquipCompose(bool) {}
void FashionData::JumpRide() { Log::Info("the mounts is not built yet"); }
void FashionData::JumpFashion() { Log::Info("the fashion is not built yet"); }

}  // namespace kelm
