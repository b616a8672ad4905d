#include "combat/autofight/BottleSetData.h"

namespace kelm {

void BottleSetData::UnInit() {}

}  // namespace kelm
