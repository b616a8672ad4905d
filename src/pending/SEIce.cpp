#include "world/presentation/materials/SEIce.h"

namespace kelm {

void SEIce::Init() {}

}  // namespace kelm
