#include "features/mounts/fashion/FashionData.h"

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
}  // namespace kelm
