/*
 * Finds the names and invitations behind what the player is shown. An unknown target gives no name
 * at all, which callers can tell from an empty one.
 */
#include "features/team/TeamInviteItem.h"

#include "config/tables/Team.h"
#include "protocol/Team.h"

namespace kelm {

std::optional<std::string> TeamInviteItem::targetName() const {
  if (const auto row = ConfigMgr::GetTeamTeamCfg(targetType)) return row->TeamName;
  return std::nullopt;
}

Ptr<TeamInviteItem> TeamInviteLibrary::GetInviteItem(uint64_t actorId) const {
  return mList.Find([actorId](const Ptr<TeamInviteItem>& invitation) {
    // An invitation without an inviter is passed over, not dereferenced.
    return invitation->memInfo && invitation->memInfo->playerId() == actorId;
  });
}

}  // namespace kelm
