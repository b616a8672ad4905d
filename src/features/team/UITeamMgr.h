// The player's team.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/ISingleton.h"
#include "features/instances/InstanceCharInfoLibrary.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class InviteLibrary;

class Actor;

class UITeamMgr : public ISingleton<UITeamMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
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

  bool isHaveTeam() const;
  bool IsAutoMatchTeam() const;
  // Outside instances, and inside only the guild's cloud training.
  bool canCreateTeam() const;
  int TeamObjectId = 0;          // the team's target
  bool isOnclickFollow = false;  // following was asked from the button
  void RequestCreateTeam();
  void RequestQuitTeam();
  void RequestAutoMatch(bool isAutoMatch, int target);
  void RequestTeamFollow();
  void RequestCancelTeamFollow(bool fromButton);
  // Asks to join the team of that player.
  void RequestApplyJoin(uint64_t id);
  // Invites that player, of that camp, into the player's team.
  void RequestInviteJoin(uint64_t id, int camp);

  // What UI_Team_Event says has changed; for UpdateTeamPos, obj is the server's TeamMemPosRsp.
  enum class TeamRetnType { Info = 0, Created = 1, Members = 5, AutoMatch = 13, Follow = 14, UpdateTeamPos = 17 };
  struct TeamRetnObj {
    TeamRetnType m_Type{};
    Any obj;
  };
};

}  // namespace kelm
