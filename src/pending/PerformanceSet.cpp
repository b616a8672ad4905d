#include "features/settings/PerformanceSet.h"

namespace kelm {

void PerformanceSet::Init() {}

}  // namespace kelm
