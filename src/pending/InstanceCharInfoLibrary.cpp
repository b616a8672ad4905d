/*
 * Knows no members: lookup by id comes back empty, as does the id list.
 */
#include "features/instances/InstanceCharInfoLibrary.h"

namespace kelm {

Ptr<InstanceCharInfo> InstanceCharInfoLibrary::GetItemByID(uint64_t) const { return {}; }
List<uint64_t> InstanceCharInfoLibrary::MemberIds() const { return {}; }

}  // namespace kelm
