#include "world/presentation/layerCullDistances.h"

namespace kelm {

void layerCullDistances::showcam(bool) {}

}  // namespace kelm
