#include "combat/autofight/BottleSetData.h"

namespace kelm {

void BottleSetData::UnInit() {}
void BottleSetData::Init() {}

}  // namespace kelm
