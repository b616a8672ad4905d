#include "features/instances/InstanceCharInfoLibrary.h"

namespace kelm {

Ptr<InstanceCharInfo> InstanceCharInfoLibrary::GetItemByID(uint64_t) const { return {}; }

}  // namespace kelm
