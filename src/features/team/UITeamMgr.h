// The player's team: its id, leader, target, level range and matching, the members, the applicants, the received
// invitations, the teams a search found and the two trees of targets. It sends every team request to the centre
// server, applies the replies, and tells each change with UI_Team_Event and its one reused TeamRetnObj.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/time/TimeUnit.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/FollowInviteItem.h"
#include "features/team/OtherTeamDataLibrary.h"
#include "features/team/TeamInviteItem.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class Actor;
class MainBtnTipsParam;
enum class AlertReturnType;
enum class MainBtnState;

class UITeamMgr : public ISingleton<UITeamMgr>, public IModule {
 public:
  // What UI_Team_Event says has changed.
  enum class TeamRetnType {
    InitTeamInfo = 0,  // whether there is a team is settled after login or reconnection
    CreateTeam = 1,    // matching started for the player's team: a leader opens the team window
    OtherTeam = 2,     // the found teams were replaced
    UpdateOtherTeamDisable = 3,
    UpdateOtherTeamEnable = 4,
    UpdateInfoTeam = 5,  // the members changed; obj holds 1 for a change of hit points alone
    UpdateRequestTeam = 6,
    UpdateTeamRed = 7,
    UpdateInviteEnable = 8,
    UpdateInviteDisable = 9,
    UpdataTeamObject = 10,
    SettingTeamObject = 11,
    TransferTeam = 12,
    UpdateAutoMatch = 13,
    UpdateFollow = 14,
    InviteNotify = 15,
    ExitTeam = 16,
    UpdateTeamPos = 17,  // obj holds the TeamMemPosRsp during the dispatch
  };
  // The argument of UI_Team_Event; the manager reuses one, so listeners read it during the dispatch only.
  struct TeamRetnObj : Object {
    TeamRetnType m_Type = TeamRetnType::InitTeamInfo;
    Any obj;
  };

  static constexpr int kNoTarget = 350100000;
  static constexpr int kUnsetTarget = 350100113;  // asked for as no target, kept as this one
  static constexpr int kMaxMembers = 5;

  UITeamMgr();

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  void ResetData();
  void ReLogin();
  void ReConnect();

  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  // --- State.
  const Ptr<InstanceCharInfoLibrary>& TeamInfoLib() const { return teamInfoLib; }
  const Ptr<OtherTeamDataLibrary>& OtherTeamInfoLib() const { return otherTeamInfoLib; }
  const Ptr<RequestJoinTeamDataLibrary>& RequestTeamInfoLib() const { return requestTeamInfoLib; }
  // Empties the stored invitations first while the player refuses team invitations.
  Ptr<TeamInviteLibrary> TeamInviteLib();
  bool isLeader() const;
  bool isTeamFull() const;
  bool isTeamMember(const Ref<Actor>& actor) const;
  bool isTeamMember(uint64_t cid) const;
  bool isCommonCamp(uint64_t cid, uint32_t leaderCamp) const;
  // Outside instances, and inside only the guild's cloud training.
  bool canCreateTeam() const;
  bool IsAutoMatchTeam() const { return _isAutoMatchTeam; }
  // Tells UpdateAutoMatch on every set, also of an unchanged value.
  void set_IsAutoMatchTeam(bool on);
  // The flag, and only while there is an applicant.
  bool isShowRed() const;
  void set_isShowRed(bool show);
  bool isFollow() const { return _isFollow; }
  void set_isFollow(bool follow);
  // The leader's invitation to follow while it is shown and not expired.
  Ptr<FollowInviteItem> nowInviteItem() const;
  static bool isHaveTeamObject(int target);
  static int CompareJoinTime(const Ptr<InstanceCharInfoItem>& a, const Ptr<InstanceCharInfoItem>& b);
  const Ptr<TeamObjectDataLibrary>& GetTeamObjectDataLib(int kind) const;
  // The top-level targets with those of the entry at that index opened out; empty outside the tree.
  Ptr<TeamObjectDataLibrary> GetSubLib(int parentIndex, int kind) const;
  Ptr<TeamObjectDataLibrary> SubTeamObjectPageLabelLib(const Ptr<UITeamTaskTargetInfoItem>& entry, int kind) const;

  // --- Requests to the centre server.
  void RequestCreateTeam();
  void RequestTeamInfoList();
  void RequestQueryOtherTeam(int fObjectNameId, int sObjectNameId);
  // Asks to join the team of that leader.
  void RequestApplyJoin(uint64_t leaderId);
  void RequestJoinTeamEcho(const List<uint64_t>& agree, const List<uint64_t>& refuse);
  void RequestQuitTeam();
  void quitTeam();
  // Invites that player into the player's team, making one first if there is none. The camp is not used.
  void RequestInviteJoin(uint64_t id, int camp);
  void RequestInviteJoinEcho(uint64_t inviterId, int result, uint32_t teamId);
  void RequestDeleteMember(uint64_t id);
  void RequestTransferTeam(uint64_t id);
  void RequestTeamSetting(int minLv, int maxLv, int target);
  void RequestAutoMatch(bool isAutoMatch, int target);
  void RequestApplyList();
  void RequestClearApplyList();
  void RequestStarSoulSend();
  // Asks where the members are that the client has no actor of; nothing is sent without such a member.
  void RequestOtherTeamPos();
  void OnTeamInviteReply(AlertReturnType answer);

  // --- Following.
  void RequestTeamFollow();
  void RequestTeamEnsureFollow(bool follow);
  void RequestLeaderPosInfo();
  void RequestCancelTeamFollow(bool byButton);
  void CancelTeamFollow();
  void CancelTeamLeaderFollow();
  // The player's own movement stopped: a follower too far from the leader asks where the leader is.
  void MoveStopLeader();
  void OnTeamFollowAlertCallback(AlertReturnType answer);

  // --- Replies and notices.
  void ReceiveCreateTeamRetcode(const WCCreateTeamRsp& reply);
  void ReceiveCreateTeam(const WCCreateTeamNotify& notice);
  void ReceiveUpdateTeamData(const WCUpdateTeamInfoNotify& notice);
  void ReceiveQueryTeamInfo(const CWQueryTeamInfoRsp& reply);
  void ReceiveQueryAllTeam(const CWQueryTeamListRsp& reply);
  void ReceiveQueryOtherTeam(const WCQueryOhterTeamRsp& reply);
  void ReceiveApplyJoin(const WCApplyJoinRsp& reply);
  void ReceiveApplyJoinNotify(const WCApplyJoinNotify& notice);
  void ReceiveJoinTeamEcho(const CWJoinTeamEchoRsp& reply);
  void ReceiveJoinTeamEchoNotify(const WCJoinTeamEchoNotify& notice);
  void ReceiveJoinTeamNotify(const WCJoinTeamNotify& notice);
  void ReceiveMemberQuitNotify(const WCMemberQuitNotify& notice);
  void ReceiveQuitTeam(const CWQueryTeamInfoRsp& reply);
  void ReceiveInviteJoinNotify(const WCInviteJoinNotify& notice);
  void ReceiveInviteJoin(const WCInviteJoinRsp& reply);
  void ReceiveInviteJoinEchoNotify(const WCInviteJoinEchoNotify& notice);
  void ReceiveInviteJoinEcho(const CWInviteJoinEchoRsp& reply);
  void ReceiveDeleteNotify(const WCDeleteNotify& notice);
  void ReceiveDeleteMember(const CWDeleteMemberRsp& reply);
  void ReceiveChangeLeaderNotify(const WCChangeLeaderNotify& notice);
  void ReceiveTransferTeam(const CWTransferTeamRsp& reply);
  void ReceiveTeamSetting(const WCTeamSettingRsp& reply);
  void ReceiveAutoMatch(const WCAutoMatchRsp& reply);
  void ReceiveMemberLogoffNotify(const WCMemberStatusNotify& notice);
  void ReceiveApplyList(const WCTeamApplyListRsp& reply);
  void ReceiveClearApplyList(const CWClearTeamApplyListRsp& reply);
  void ReceiveDelApplyMember(const WCDeleteApplyMember& notice);
  void ReceiveMemberHpUpdateNotify(const WCMemberHpUpdateNotify& notice);
  void ReceiveOtherMemberHpUpdateNotify(const WCMemberAttrUpdateToMeNotify& notice);
  void WCCallMembersNotify(const WCCallMembers& notice);
  void StarSoulSendRetn(const StarSoulSendRsp& reply);
  void ResponseTeamPos(const TeamMemPosRsp& reply);
  void ReceiveMemberSwitchSceneNotify(const WCMemberSwitchSceneNotify& notice);
  void ReceiveTeamFollow(const WCTeamFollowRsp& reply);
  void ReceiveTeamFollowNotify(const WCTeamFollowNotify& notice);
  void ReceiveTeamEnsureFollow(const WCTeamEnsureFollowRsp& reply);
  void ReceiveTeamEnsureFollowNotify(const WCTeamEnsureFollowNotify& notice);
  void ReceiveLeaderPosInfo(const WCLeaderPosInfoRsp& reply);
  void ReceiveCancelFollow(const WCCancelFollowRsp& reply);
  void ReceiveCancelFollowNotify(const WCCancelFollowNotify& notice);

  // The call to members: the answer of the main-screen prompt, and its time-out.
  void MainBtnCallback(const Any& prompt, MainBtnState state);
  void TimeoutCallback();
  // The follow invitation was shown or hidden.
  void RaiseInviteNotify();

  // --- Fields.
  uint64_t applyJoinLeaderId = 0;                 // the leader last applied to
  int _minLv = 0, _maxLv = 0, _teamObjectId = 0;  // of the last setting request, taken when it succeeds
  int lastTeamObjectID = 0;                       // of the last matching request
  uint32_t teamMarkMapID = 0;
  Vec3 teamMarkPos;
  List<Ptr<InstanceCharInfoItem>> m_agreeList;  // the members the last join notice added
  uint64_t inviteJoinPlayerId = 0;
  uint32_t inviteJoinTeamId = 0;
  bool isBtnCancel = true;  // the last cancellation of following came from the player's button
  int sceneId = 0;          // the leader's scene and position from the last position reply
  Vec3 pos;
  bool isOnclickFollow = false;  // following was asked from a button
  uint64_t callLeadid = 0;
  bool isHaveTeam = false;
  uint32_t TeamId = 0;
  uint64_t LeaderId = 0;
  int TeamObjectId = kNoTarget;
  int minLevel = 0;
  int maxLevel = 0;
  float distance = 20;  // beyond this a follower asks where the leader is

 private:
  // Both team searches answer with the teams found: they replace the last ones.
  void ShowOtherTeams(const List<ProtoBuf::OtherTeamInfo>& teams);
  void Raise(TeamRetnType type);
  void CreateTeamActionTarget();
  void CreateTarget(TeamObjectDataLibrary& library, int kind);
  Ptr<InstanceCharInfoItem> FindOrAppendMember(const TeamMemberInfo& info, bool* added = nullptr);
  void SortMembers();
  void RefreshMarkers();
  void UpadteTeamMemberState(uint64_t id);
  void CloseFindWindows();
  void RemoveMember(uint64_t id, bool showName);
  void FillHp(const WCMemberHpUpdateNotify& notice);
  void DoLeaderPosInfo(const WCLeaderPosInfoRsp& reply);
  void RetryLeaderPosInfo();

  Ptr<TeamInviteLibrary> teamInviteLib;
  Ptr<FollowInviteItem> item;
  bool timecallback = false;  // the call-to-members time-out is waiting
  Ptr<MainBtnTipsParam> mainBtnTipsParam;
  Ptr<TeamObjectDataLibrary> _teamObjectDataLib;
  Ptr<TeamObjectDataLibrary> _teamObjectDataLib2;
  Ptr<InstanceCharInfoLibrary> teamInfoLib;
  Ptr<OtherTeamDataLibrary> otherTeamInfoLib;
  Ptr<RequestJoinTeamDataLibrary> requestTeamInfoLib;
  bool _isAutoMatchTeam = false;
  bool _isFollow = false;
  bool _isShowRed = false;
  double lastPosRetry = -1;  // when the leader's position was last asked again
  Ptr<TeamRetnObj> retnObj;
};

}  // namespace kelm
