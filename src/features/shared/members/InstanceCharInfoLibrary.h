// The members of a team or an instance, the applicants to the team and the candidates for an invitation.
#pragma once

#include <cstdint>

#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

struct InstanceCharInfoItem;

class InstanceCharInfoLibrary : public BaseCacheLibrary<InstanceCharInfoItem> {
 public:
  // Nothing when no member has that character id.
  Ptr<InstanceCharInfoItem> GetItemByID(uint64_t cid) const;
  // The first member marked as leader, or nothing.
  Ptr<InstanceCharInfoItem> GetLeader() const;
  List<uint64_t> MemberIds() const;
};

// The applicants to the player's team.
class RequestJoinTeamDataLibrary : public InstanceCharInfoLibrary {};

// The players whom the invitation panel offers.
class InviteDataLibrary : public InstanceCharInfoLibrary {};

}  // namespace kelm
