// The player's team.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "features/instances/InstanceCharInfoLibrary.h"

namespace kelm {

class InviteLibrary;

class Actor;

class UITeamMgr : public ISingleton<UITeamMgr> {
 public:
  enum class TeamRetnType { UpdateTeamPos = 17 };
  // What UI_Team_Event carries: for UpdateTeamPos, the server's TeamMemPosRsp.
  struct TeamRetnObj {
    TeamRetnType type = TeamRetnType::UpdateTeamPos;
    Any obj;
  };

  // Asks where the members are that the client has no actor of; nothing is sent without such a member.
  void RequestOtherTeamPos();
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
