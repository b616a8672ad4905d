// The player's team.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"
#include "features/instances/InstanceCharInfoLibrary.h"

namespace kelm {

class InviteLibrary;

class Actor;

class UITeamMgr : public ISingleton<UITeamMgr> {
 public:
  bool isTeamMember(const Ref<Actor>& actor) const;
  void RequestTeamInfoList();
  void CancelTeamLeaderFollow();
  void RequestTeamEnsureFollow(bool follow);
  uint32_t TeamId() const;
  void MoveStopLeader();

  bool isFollow = false;  // The player follows the leader.
  Ptr<InstanceCharInfoLibrary> TeamInfoLib = New<InstanceCharInfoLibrary>();
  bool isLeader() const;
  Ptr<InviteLibrary> TeamInviteLib();
  Ptr<Object> nowInviteItem;  // The request to follow, while it is shown.
};

}  // namespace kelm
