// The members of a room, an instance or a team.
#pragma once

#include <cstdint>

#include "core/collections/BaseLibrary.h"

namespace kelm {

struct InstanceCharInfoItem;

class InstanceCharInfoLibrary : public BaseLibrary<InstanceCharInfoItem> {
 public:
  // Nothing when no member has that character id.
  Ptr<InstanceCharInfoItem> GetItemByID(uint64_t cid) const;
  List<uint64_t> MemberIds() const;
  // The first member marked as the leader, or nothing.
  Ptr<InstanceCharInfoItem> GetLeader() const;
};

}  // namespace kelm
