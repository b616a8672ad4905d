// A team invitation the player has received, and the list of them.
#pragma once

#include <optional>
#include <string>

#include "features/shared/invites/InviteLibrary.h"
#include "protocol/Forward.h"

namespace kelm {

class TeamInviteItem : public InviteItem {
 public:
  Ptr<TeamMemberInfo> memInfo;  // the inviter; its teamId is the team invited to
  int targetType = 0;           // the inviting team's target

  // The target's team name, or nothing without such a target.
  std::optional<std::string> targetName() const;
};

class TeamInviteLibrary : public BaseInviteLibrary<TeamInviteItem> {
 public:
  // The invitation of that inviter, or nothing.
  Ptr<TeamInviteItem> GetInviteItem(uint64_t actorId) const;
};

}  // namespace kelm
