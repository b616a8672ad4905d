// The members of a room or a team.
#pragma once

#include <cstdint>
#include <string>

#include "core/collections/BaseLibrary.h"

namespace kelm {

class InstanceCharInfo : public Object {
 public:
  uint64_t cid = 0;
  std::string name;
};

class InstanceCharInfoLibrary : public BaseLibrary<InstanceCharInfo> {
 public:
  Ptr<InstanceCharInfo> GetItemByID(uint64_t cid) const;
  List<uint64_t> MemberIds() const;
};

}  // namespace kelm
