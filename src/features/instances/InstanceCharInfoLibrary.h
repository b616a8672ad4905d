// The members of a room or a team.
#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

class InstanceCharInfo;

class InstanceCharInfoLibrary : public Object {
 public:
  Ptr<InstanceCharInfo> GetItemByID(uint64_t cid) const;
  List<uint64_t> MemberIds() const;
};

}  // namespace kelm
