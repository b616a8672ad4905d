/*
 * Keeps the player's team state in step with the server and offers the requests that change it. A
 * request is checked locally, sent, and mostly takes effect when its reply or a notice reaches a
 * Receive method, which updates the member, applicant, invitation or other-team list and then
 * calls Raise so the windows redraw. Values the reply does not bring back, such as the chosen
 * target, wait in fields between request and reply. Following adds a second loop, in which the
 * leader's position is asked for and the player walks there. The target trees are built from the
 * team table in Init and are left alone by a reset.
 */
#include "features/team/UITeamMgr.h"

#include "combat/autofight/AutoFightSetMgr.h"
#include "config/tables/Team.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Clock.h"
#include "features/activities/ActivityMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/guides/Unlocks.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/team/TeamFollowMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/tracker/BindTaskAndTeamData.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Forge.h"
#include "protocol/Team.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

using ProtoBuf::ClientToServerCmd;
using enum UITeamMgr::TeamRetnType;
using enum FunctionUnlock_ID_TYPE;

constexpr int kRetTeamNoExist = 1705;      // RET_TEAM_NO_EXIST
constexpr int kRetApplyLevel = 1703;       // RET_TEAM_CREATE_LEVEL_ERROR
constexpr int kRetInviteeInTeam = 1715;    // RET_TEAM_INVITEE_REPEAT_JOIN
constexpr int kRetAlreadyMatching = 1718;  // RET_TEAM_HAVE_AUTO_MATCH
// Means "ask again" only together with the reply's own again flag; without that flag the code goes
// through Refused like the others.
constexpr int kRetLeaderPosAgain = 1;
constexpr int kCallSeconds = 30;
constexpr double kLeaderPosRetrySeconds = 1;  // a server that keeps saying "again" is asked at most this often

constexpr int kMsgApplyInInstance = 100561;
constexpr int kMsgTeamFull = 100413;
constexpr int kMsgKickInInstance = 100886;
constexpr int kMsgFollowInInstance = 100664;
constexpr int kMsgFollowAsked = 100521;
constexpr int kMsgKillingStone = 100896;
constexpr int kMsgLeaderFollows = 101036;
constexpr int kMsgLeaderElsewhere = 100520;
constexpr int kMsgLeaderCancelled = 100603;
constexpr int kMsgNowFollowing = 100601;
constexpr int kMsgNoLongerFollowing = 100602;
constexpr int kMsgCreated = 100360;
constexpr int kMsgJoined = 100361;
constexpr int kMsgApplyLevel = 100526;
constexpr int kMsgApplied = 100555;
constexpr int kMsgApplicant = 100369;
constexpr int kMsgMemberJoined = 100367;
constexpr int kMsgRefusedYou = 100368;
constexpr int kMsgMemberLeft = 100359;
constexpr int kMsgLeftAlone = 100358;
constexpr int kMsgLeft = 100357;
constexpr int kMsgInviteeInTeam = 100439;
constexpr int kMsgInviteRefused = 100364;
constexpr int kMsgJoinedNoTeam = 100911;
constexpr int kMsgInvitationLapsed = 100600;
constexpr int kMsgRemoved = 100913;
constexpr int kMsgYouLead = 100410;
constexpr int kMsgNewLeader = 100411;
constexpr int kMsgAlreadyMatching = 100371;

uint64_t OwnId() { return GameData::playerProperty()->id; }

// The exact opposite of canCreateTeam: cloud training counts as an instance for IsDuplicate, yet
// team actions stay open there.
bool InOtherInstance() { return SceneMgr::Inst().IsDuplicate() && !InstanceMgr::Inst().IsCloudTrain(); }

// For requests whose message type does not settle the command, such as the two that share
// CWTeamApplyListReq.
void SendCenter(const Message& request, ClientToServerCmd command) {
  GameNetWork::Inst().SendDataToCenterServer(command, request);
}

template <class T>
void SendCenter(const T& request) {
  GameNetWork::Inst().SendDataToCenterServer(request);
}

}  // namespace

UITeamMgr::UITeamMgr()
    : teamInviteLib(New<TeamInviteLibrary>()),
      item(New<FollowInviteItem>()),
      mainBtnTipsParam(New<MainBtnTipsParam>()),
      _teamObjectDataLib(New<TeamObjectDataLibrary>()),
      _teamObjectDataLib2(New<TeamObjectDataLibrary>()),
      teamInfoLib(New<InstanceCharInfoLibrary>()),
      otherTeamInfoLib(New<OtherTeamDataLibrary>()),
      requestTeamInfoLib(New<RequestJoinTeamDataLibrary>()),
      retnObj(New<TeamRetnObj>()) {}

bool UITeamMgr::Init() {
  // Reads the team table, so the configuration has to be loaded before Init runs.
  CreateTeamActionTarget();
  return true;
}

bool UITeamMgr::Reset() {
  teamInfoLib->ClearAllToCache();
  teamInviteLib->ClearAllToCache();
  otherTeamInfoLib->ClearAll();
  ResetData();
  return true;
}

bool UITeamMgr::UnInit() { return true; }

// Drops everything that belongs to the current team, for leaving, being removed, reconnecting and
// logging in again. It also raises events through the setters, so listeners can run while the
// state is only partly cleared.
void UITeamMgr::ResetData() {
  TeamFollowMgr::Inst().LeaveTeam(OwnId());
  teamInfoLib->ClearAllToCache();
  requestTeamInfoLib->ClearAllToCache();
  isHaveTeam = false;
  set_IsAutoMatchTeam(false);
  // Comes before LeaderId is cleared: set_isFollow asks isLeader, and with LeaderId already 0 a
  // leader would be treated as an ordinary member and shown the "no longer following" message.
  set_isFollow(false);
  set_isShowRed(false);
  TeamObjectId = kNoTarget;
  TeamId = 0;
  LeaderId = 0;
  UIMgr::Inst().Close(WinID::CreateTeam);
  ChatMgr::Inst().ChangeVoiceChannel();
}

void UITeamMgr::ReLogin() {
  Reset();
  LeaderId = 0;
  TeamId = 0;
  TeamObjectId = kNoTarget;
  // ResetData leaves the level range alone, so it lasts through a reconnect and is cleared here
  // for a new login.
  minLevel = 0;
  maxLevel = 0;
}

void UITeamMgr::ReConnect() { Reset(); }

void UITeamMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

// Each event passes the same retnObj. A caller with a payload sets obj before the call and puts it
// back to 0 afterwards, or the next event of another type would carry it too.
void UITeamMgr::Raise(TeamRetnType type) {
  retnObj->m_Type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, retnObj);
}

void UITeamMgr::RaiseInviteNotify() { Raise(TeamRetnType::InviteNotify); }

// --- The target trees.

void UITeamMgr::CreateTeamActionTarget() {
  CreateTarget(*_teamObjectDataLib, 0);
  CreateTarget(*_teamObjectDataLib2, 1);
}

// Fills one tree from the team table. A row with SObjectNameID 0 is a category, any other row is a
// sub-target hung under the category with the same FObjectNameID. Entries are looked up by
// TeamObjectID first, so a repeated id refreshes its entry and does not add a second one.
void UITeamMgr::CreateTarget(TeamObjectDataLibrary& library, int kind) {
  constexpr int kAllTeams = 3;
  for (const Row<TeamTeamConfig>& row : ConfigMgr::Inst().TeamTeam.configs()) {
    if (row->SObjectNameID != 0) {
      // A sub-target before every top-level row of its category has no parent, and is lost.
      const Ptr<UITeamTaskTargetInfoItem> parent = library.GetItemByFObjectNameID(row->FObjectNameID);
      if (!parent) continue;
      Ptr<UITeamTaskTargetInfoItem> child = parent->childLib->GetItemByID(row->TeamObjectID);
      if (!child) child = parent->childLib->NewItemToEnd();
      child->InitNetData(row);
      continue;
    }
    // Tree 0 goes without the "all teams" category. Its sub-targets go too, since they then find
    // no parent above.
    if (kind == 0 && row->FObjectNameID == kAllTeams) continue;
    Ptr<UITeamTaskTargetInfoItem> node = library.GetItemByID(row->TeamObjectID);
    if (!node) node = library.NewItemToEnd();
    node->InitNetData(row);
  }
  // Sorting waits until all rows are in; entries are found by id and not by place, so the table's
  // order does not matter to the lookups.
  library.Sort();
}

// Kind 0 is the tree without "all teams"; any other kind gives the full one.
const Ptr<TeamObjectDataLibrary>& UITeamMgr::GetTeamObjectDataLib(int kind) const {
  return kind != 0 ? _teamObjectDataLib2 : _teamObjectDataLib;
}

Ptr<TeamObjectDataLibrary> UITeamMgr::SubTeamObjectPageLabelLib(const Ptr<UITeamTaskTargetInfoItem>& entry,
                                                                int kind) const {
  // Builds the flat list a window shows when one category is open: the top-level entries with the
  // children of that category slipped in behind it. With A, B, C on top and B holding b1 and b2, B
  // is at 1, the children go in at 2 and 3, and the result is A, B, b1, b2, C.
  const Ptr<TeamObjectDataLibrary>& tree = GetTeamObjectDataLib(kind);
  auto expanded = New<TeamObjectDataLibrary>();
  expanded->mList = tree->mList;
  if (!entry) return expanded;
  const Ptr<UITeamTaskTargetInfoItem> own = tree->GetItemByID(entry->TeamObjectID());
  const int at = expanded->GetItemIndex(entry);
  // An entry that is not in this tree, or has no children, leaves the plain top level.
  if (!own || own->childLib->GetItemCount() == 0 || at < 0) return expanded;
  int place = at + 1;
  // The place moves on with each insert; a fixed place would put the children in backwards.
  for (const Ptr<UITeamTaskTargetInfoItem>& child : own->childLib->mList) expanded->mList.Insert(place++, child);
  return expanded;
}

// Gives an empty library when there is no entry at the index, whereas SubTeamObjectPageLabelLib
// given a null entry returns the whole top level.
Ptr<TeamObjectDataLibrary> UITeamMgr::GetSubLib(int parentIndex, int kind) const {
  const Ptr<UITeamTaskTargetInfoItem> entry = GetTeamObjectDataLib(kind)->GetItemAtIndex(parentIndex);
  if (!entry) return New<TeamObjectDataLibrary>();
  return SubTeamObjectPageLabelLib(entry, kind);
}

// Asks the table and not the trees, so it also knows targets that a tree leaves out.
bool UITeamMgr::isHaveTeamObject(int target) {
  for (const Row<TeamTeamConfig>& row : ConfigMgr::Inst().TeamTeam.configs()) {
    if (row->TeamObjectID == target && row->FObjectNameID != 0) return true;
  }
  return false;
}

// --- Questions.

Ptr<TeamInviteLibrary> UITeamMgr::TeamInviteLib() {
  // Reading has a side effect: while the player refuses teams, pending invitations are thrown away
  // here, at the moment somebody asks for them. Code that uses the teamInviteLib field directly
  // does not trigger this.
  if (SettingData::Inst().refuseTeam) teamInviteLib->ClearAllToCache();
  return teamInviteLib;
}

bool UITeamMgr::isLeader() const { return LeaderId == OwnId(); }

// The same as a count of kMaxMembers or more.
bool UITeamMgr::isTeamFull() const { return teamInfoLib->GetItemCount() > kMaxMembers - 1; }

bool UITeamMgr::isTeamMember(const Ref<Actor>& actor) const { return actor && isTeamMember(actor->GetActorId()); }

bool UITeamMgr::isTeamMember(uint64_t cid) const { return static_cast<bool>(teamInfoLib->GetItemByID(cid)); }

// Takes the best source at hand: the actor if it is in the scene, then the friend list. For a
// player known to neither, the answer is true only when leaderCamp is 0.
bool UITeamMgr::isCommonCamp(uint64_t cid, uint32_t leaderCamp) const {
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(cid)) {
    return actor->GetProperty()->GetAttr(PlayerAttr::P_CAMP_ID) == leaderCamp;
  }
  if (const Ptr<SocialItem> friendItem = SocialMgr::Inst().FriendLibrary()->GetItemById(cid)) {
    return static_cast<uint32_t>(friendItem->campID) == leaderCamp;
  }
  return leaderCamp == 0;
}

bool UITeamMgr::canCreateTeam() const { return !SceneMgr::Inst().IsDuplicate() || InstanceMgr::Inst().IsCloudTrain(); }

// Raises its event even when the value stays the same, unlike set_isShowRed and set_isFollow.
// TeamObjectId should be up to date before the call, because listeners read it.
void UITeamMgr::set_IsAutoMatchTeam(bool on) {
  _isAutoMatchTeam = on;
  Raise(TeamRetnType::UpdateAutoMatch);
}

// The flag alone is not enough: once the applicant list is empty the mark is hidden, even if
// nobody has cleared the flag.
bool UITeamMgr::isShowRed() const { return _isShowRed && requestTeamInfoLib->GetItemCount() > 0; }

void UITeamMgr::set_isShowRed(bool show) {
  if (_isShowRed == show) return;
  _isShowRed = show;
  Raise(TeamRetnType::UpdateTeamRed);
}

// Orders the leader first and the others by join time. The leader term weighs 2 and the time term
// at most 1, so time cannot outvote it: a leader who joined later than b gives 1 - 2 = -1 and
// still sorts ahead.
int UITeamMgr::CompareJoinTime(const Ptr<InstanceCharInfoItem>& a, const Ptr<InstanceCharInfoItem>& b) {
  const int byTime = a->joinTime < b->joinTime ? -1 : (a->joinTime > b->joinTime ? 1 : 0);
  const int byLeader = a->isLeader == b->isLeader ? 0 : (a->isLeader ? 1 : -1);
  return byTime - 2 * byLeader;
}

// The one place that changes _isFollow along with what hangs on it: the player's Follow state, the
// walk in progress, the message and the event. An unchanged value does nothing, so repeated
// replies do not repeat the message. LeaderId must already be right, since leaders get neither the
// state nor the message.
void UITeamMgr::set_isFollow(bool follow) {
  if (_isFollow == follow) return;
  _isFollow = follow;
  const bool leads = isLeader();
  if (!follow) {
    GameData::playerProperty()->stateKey.remove(enumPlayerStateKey::Follow);
    PlayerAction::Stop_mapfind(true, true);
  } else if (!leads) {
    GameData::playerProperty()->stateKey.add(enumPlayerStateKey::Follow, 1);
  }
  if (!leads) AlertMgr::Inst().ShowMsg(follow ? kMsgNowFollowing : kMsgNoLongerFollowing);
  Raise(UpdateFollow);
}

// The single invitation item is reused for each call to follow; null means that none is showing or
// that the last one has run out.
Ptr<FollowInviteItem> UITeamMgr::nowInviteItem() const {
  if (!item->isShow() || item->isOutTime()) return nullptr;
  return item;
}

// --- Requests.

void UITeamMgr::RequestCreateTeam() {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_CREATE_TEAM)) return;
  SendCenter(CWCreateTeamReq());
}

void UITeamMgr::RequestTeamInfoList() { SendCenter(CWQueryTeamInfoReq()); }

void UITeamMgr::RequestQueryOtherTeam(int fObjectNameId, int sObjectNameId) {
  // This category has its own request without a filter. Both replies end in ShowOtherTeams, so the
  // windows see no difference.
  constexpr int kAllTeams = 3;
  if (fObjectNameId == kAllTeams) {
    SendCenter(CWQueryTeamListReq());
    return;
  }
  CWQueryOtherTeamReq request;
  request.set_type(static_cast<uint32_t>(fObjectNameId));
  request.set_subType(static_cast<uint32_t>(sObjectNameId));
  SendCenter(request);
}

void UITeamMgr::RequestApplyJoin(uint64_t leaderId) {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_SPEEDY_TEAM)) return;
  if (InOtherInstance()) {
    AlertMgr::Inst().ShowMsg(kMsgApplyInInstance);
    return;
  }
  // Set after the checks, so a refused attempt does not overwrite the leader of an earlier
  // application.
  applyJoinLeaderId = leaderId;
  CWApplyJoinReq request;
  request.set_playerId(leaderId);
  SendCenter(request);
}

void UITeamMgr::RequestJoinTeamEcho(const List<uint64_t>& agree, const List<uint64_t>& refuse) {
  CWJoinTeamEchoReq request;
  request.agreeList() = agree;
  request.disagreeList() = refuse;
  SendCenter(request);
}

void UITeamMgr::RequestQuitTeam() { SendCenter(CWQuitTeamReq()); }

void UITeamMgr::quitTeam() { RequestQuitTeam(); }

void UITeamMgr::RequestInviteJoin(uint64_t id, int) {
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_CREATE_TEAM)) return;
  // The server takes the two in order, so the invitation reaches the team that the first request makes.
  if (GameData::playerProperty()->GetAttr(PlayerAttr::P_TEAM_ID) == 0) RequestCreateTeam();
  if (isTeamFull()) {
    AlertMgr::Inst().ShowMsg(kMsgTeamFull);
    return;
  }
  CWInviteJoinReq request;
  request.set_playerId(id);
  SendCenter(request);
}

void UITeamMgr::RequestInviteJoinEcho(uint64_t inviterId, int result, uint32_t teamId) {
  // The invitation goes before the server has answered, so the player cannot answer the same one
  // twice. A result of 1 accepts and 0 refuses.
  if (const Ptr<TeamInviteItem> invitation = teamInviteLib->GetInviteItem(inviterId)) {
    teamInviteLib->RemoveToCache(invitation);
  }
  CWInviteJoinEchoReq request;
  TeamEchoInfo& echo = request.mutable_echoList();
  echo.set_playerId(inviterId);
  echo.set_result(static_cast<uint32_t>(result));
  echo.set_teamId(teamId);
  SendCenter(request);
}

void UITeamMgr::RequestDeleteMember(uint64_t id) {
  // The id is captured by value because the lambda may run from the alert's callback, long after
  // this method has returned.
  const auto send = [id] {
    CWDeleteMemberReq request;
    request.set_playerId(id);
    SendCenter(request);
  };
  if (!InOtherInstance()) {
    send();
    return;
  }
  AlertMgr::Inst().Show(AlertType::OKANDCANCEL, kMsgKickInInstance, AlertCallback(this, [send](AlertReturnType answer) {
                          if (answer == AlertReturnType::OK) send();
                        }));
}

void UITeamMgr::RequestTransferTeam(uint64_t id) {
  CWTransferTeamReq request;
  request.set_playerId(id);
  SendCenter(request);
}

void UITeamMgr::RequestTeamSetting(int minLv, int maxLv, int target) {
  CWTeamSettingReq request;
  request.set_minLv(static_cast<uint32_t>(minLv));
  request.set_maxLv(static_cast<uint32_t>(maxLv));
  // An unset target travels as kNoTarget.
  request.set_teamObject(static_cast<uint32_t>(target == kUnsetTarget ? kNoTarget : target));
  SendCenter(request);
  // Held back until ReceiveTeamSetting copies them into the live fields; if the server refuses,
  // the old settings simply stay in force.
  _minLv = minLv;
  _maxLv = maxLv;
  _teamObjectId = target;
}

void UITeamMgr::RequestAutoMatch(bool isAutoMatch, int target) {
  // Stays up until ReceiveAutoMatch closes it.
  LoadingMgr::Inst().SetChrysanthemum(LoadingMgr::UseBg::Bg1, LoadingMgr::DurType::Normal);
  WCAutoMatchReq request;
  request.set_isAutoMatch(isAutoMatch ? 1 : 0);
  request.set_teamObject(static_cast<uint32_t>(target));
  SendCenter(request);
  // ReceiveAutoMatch takes the target from here, so the last request sent decides which target is
  // stored.
  lastTeamObjectID = target;
}

void UITeamMgr::RequestApplyList() { SendCenter(CWTeamApplyListReq(), ClientToServerCmd::CLIENT_TO_CENTER_APPLY_LIST); }

void UITeamMgr::RequestClearApplyList() {
  SendCenter(CWTeamApplyListReq(), ClientToServerCmd::CLIENT_TO_CENTER_CLEAR_APPLY_LIST);
}

// Answers the latest call to the members, using the map, position and leader that
// WCCallMembersNotify stored.
void UITeamMgr::RequestStarSoulSend() {
  StarSoulSendReq request;
  request.set_type(2);
  request.set_map_id(teamMarkMapID);
  request.mutable_cur_pos() = ActorStatic::ToVector3PB(teamMarkPos);
  request.set_leader_id(callLeadid);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UITeamMgr::RequestOtherTeamPos() {
  if (!isHaveTeam) return;
  TeamMemPosReq request;
  for (const Ptr<InstanceCharInfoItem>& member : *teamInfoLib) {
    // Members with an actor in the scene already have a known position, so the server is asked
    // just for the rest. If nobody is left over, nothing is sent. The answer comes to
    // ResponseTeamPos.
    if (!ActorMgr::Inst().FindActor(member->cid)) request.charId_lst().Add(member->cid);
  }
  if (request.charId_lst().IsEmpty()) return;
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// The answer goes to the inviter and team held in the fields when the player decides. Answers
// other than these two send nothing.
void UITeamMgr::OnTeamInviteReply(AlertReturnType answer) {
  if (answer == AlertReturnType::REFUSE) RequestInviteJoinEcho(inviteJoinPlayerId, 0, inviteJoinTeamId);
  if (answer == AlertReturnType::AGREE) RequestInviteJoinEcho(inviteJoinPlayerId, 1, inviteJoinTeamId);
}

// --- Following.

void UITeamMgr::RequestTeamFollow() {
  // Stricter than InOtherInstance: cloud training blocks this too.
  if (SceneMgr::Inst().IsDuplicate()) {
    AlertMgr::Inst().ShowMsg(kMsgFollowInInstance);
    return;
  }
  AlertMgr::Inst().ShowMsg(kMsgFollowAsked);
  SendCenter(CWTeamFollowReq());
}

void UITeamMgr::RequestTeamEnsureFollow(bool follow) {
  // Without a team, or when the state already matches, nothing is sent.
  if (TeamId == 0 || follow == _isFollow) return;
  if (follow) {
    if (ActivityMgr::Inst().HasKillingStone(false)) {
      AlertMgr::Inst().ShowMsg(kMsgKillingStone);
      return;
    }
    if (isLeader()) {
      AlertMgr::Inst().ShowMsg(kMsgLeaderFollows);
      return;
    }
    AutoFightSetMgr::Inst().StopAutoFight();
  } else {
    // Stopping takes effect at once, without waiting for the server. Starting does not set the
    // flag here; DoLeaderPosInfo does so once the leader's position has arrived and the scene
    // matches.
    set_isFollow(false);
  }
  CWTeamEnsureFollowReq request;
  request.set_isFollow(follow);
  SendCenter(request);
}

void UITeamMgr::RequestLeaderPosInfo() { SendCenter(CWLeaderPosInfoReq()); }

void UITeamMgr::RequestCancelTeamFollow(bool byButton) {
  // Remembered for ReceiveCancelFollow, which shows its message only when the leader pressed the
  // button.
  isBtnCancel = byButton;
  SendCenter(CWCancelFollowReq());
}

void UITeamMgr::CancelTeamFollow() {
  for (const Ptr<InstanceCharInfoItem>& member : *teamInfoLib) member->set_isFollow(false);
}

void UITeamMgr::CancelTeamLeaderFollow() {
  if (!isLeader()) return;
  // The rows are cleared locally first, so the list is right before the server has replied.
  CancelTeamFollow();
  RequestCancelTeamFollow(false);
}

// Asks where the leader is when a following player has fallen behind. Within distance of a leader
// who is in the scene nothing is sent; a leader without an actor here counts as too far. The reply
// leads to DoLeaderPosInfo, which starts the walk.
void UITeamMgr::MoveStopLeader() {
  if (!_isFollow || TeamFollowMgr::Inst().IsInTeamMemFollow()) return;
  const Ref<Actor> leader = ActorMgr::Inst().FindActor(LeaderId);
  const Ref<Player> self = GameData::player();
  if (leader && self && Distance(self->GetPosition(), leader->GetPosition()) < distance) return;
  RequestLeaderPosInfo();
}

void UITeamMgr::OnTeamFollowAlertCallback(AlertReturnType answer) {
  if (answer == AlertReturnType::CANCEL) RequestTeamEnsureFollow(false);
  if (answer == AlertReturnType::OK) RequestTeamEnsureFollow(true);
}

void UITeamMgr::ReceiveTeamFollow(const WCTeamFollowRsp& reply) {
  if (Refused(reply.ret())) return;
  Raise(UpdateInfoTeam);
}

void UITeamMgr::ReceiveTeamFollowNotify(const WCTeamFollowNotify& notice) {
  // A call from somebody who is no longer the leader, or whose row is not in the list, is dropped.
  if (!teamInfoLib->GetItemByID(notice.leaderId()) || notice.leaderId() != LeaderId) return;
  if (isLeader() || _isFollow) return;
  // The time goes in before the item is shown; otherwise it would appear with the time of an
  // earlier call, and nowInviteItem could take it as run out.
  item->time = GameData::Inst().CurTime();
  item->set_isShow(true);
}

void UITeamMgr::ReceiveTeamEnsureFollow(const WCTeamEnsureFollowRsp& reply) {
  if (Refused(reply.ret())) return;
  if (const Ptr<InstanceCharInfoItem> own = teamInfoLib->GetItemByID(OwnId())) own->set_isFollow(false);
  set_isFollow(false);
}

void UITeamMgr::ReceiveTeamEnsureFollowNotify(const WCTeamEnsureFollowNotify& notice) {
  // Only the player concerned is told; the others just see the row change.
  if (!notice.isSameScene() && notice.charId() == OwnId()) AlertMgr::Inst().ShowMsg(kMsgLeaderElsewhere);
  if (const Ptr<InstanceCharInfoItem> member = teamInfoLib->GetItemByID(notice.charId())) {
    member->set_isFollow(notice.isFollow());
  }
  Raise(UpdateInfoTeam);
}

void UITeamMgr::ReceiveLeaderPosInfo(const WCLeaderPosInfoRsp& reply) {
  if (TeamFollowMgr::Inst().IsInTeamMemFollow()) return;
  if (reply.ret() == kRetLeaderPosAgain && reply.again()) {
    // Asked again at once by the rule, but at most once a second, so that a server which always says "again"
    // cannot keep the client sending.
    const double wait = lastPosRetry < 0 ? 0 : lastPosRetry + kLeaderPosRetrySeconds - Clock::RealTime();
    // Any retry still waiting is replaced, so there is at most one. If the last one went out at
    // 100.0 and it is now 100.3, the next is due in 0.7 seconds. A negative lastPosRetry stands
    // for no retry so far and gives no wait.
    GameTimer::Inst().DelCallBack({this, &UITeamMgr::RetryLeaderPosInfo});
    if (wait <= 0) {
      RetryLeaderPosInfo();
    } else {
      GameTimer::Inst().AddCallBack({this, &UITeamMgr::RetryLeaderPosInfo}, static_cast<float>(wait));
    }
    return;
  }
  if (Refused(reply.ret())) return;
  DoLeaderPosInfo(reply);
}

void UITeamMgr::RetryLeaderPosInfo() {
  // Noted before sending, since the next wait is counted from here.
  lastPosRetry = Clock::RealTime();
  RequestLeaderPosInfo();
}

void UITeamMgr::DoLeaderPosInfo(const WCLeaderPosInfoRsp& reply) {
  // A walk cannot be planned into another scene, so following ends there.
  if (static_cast<int>(reply.sceneId()) != SceneMgr::Inst().m_sceneID) {
    set_isFollow(false);
    AlertMgr::Inst().ShowMsg(kMsgLeaderElsewhere);
    return;
  }
  set_isFollow(true);
  sceneId = static_cast<int>(reply.sceneId());
  pos = reply.has_dstPos() ? ActorStatic::ToVector3(reply.dstPos()) : Vec3(0);
  const Ptr<InstanceCharInfoItem> own = teamInfoLib->GetItemByID(OwnId());
  if (!own) return;
  own->set_isFollow(true);
  // The distance grows with the player's place in the list: place 1 gives 2.5 and place 3 gives
  // 7.5, so each follower passes a different value. It therefore depends on the order SortMembers
  // leaves.
  const float shortOf = 2.5f * static_cast<float>(teamInfoLib->GetItemIndex(own));
  ActorMoveMgr::Inst().Map_Search(pos, GameData::player(), false, shortOf);
}

void UITeamMgr::ReceiveCancelFollow(const WCCancelFollowRsp& reply) {
  if (Refused(reply.ret())) return;
  set_isFollow(false);
  if (isBtnCancel) AlertMgr::Inst().ShowMsg(kMsgLeaderCancelled);
}

void UITeamMgr::ReceiveCancelFollowNotify(const WCCancelFollowNotify& notice) {
  // A late notice from a former leader must not stop following the present one.
  if (notice.leaderId() != LeaderId) return;
  TeamFollowMgr::Inst().LeaderCancelFollow();
  const uint64_t self = OwnId();
  for (const Ptr<InstanceCharInfoItem>& member : *teamInfoLib) {
    member->set_isFollow(false);
    // The row's flag and the player's own state are separate; set_isFollow brings the state, the
    // walk and the message along.
    if (member->cid == self) set_isFollow(false);
  }
  Raise(UpdateInfoTeam);
}

// --- Replies and notices.

Ptr<InstanceCharInfoItem> UITeamMgr::FindOrAppendMember(const TeamMemberInfo& info, bool* added) {
  Ptr<InstanceCharInfoItem> member = teamInfoLib->GetItemByID(info.playerId());
  // Read before the row is made, as afterwards the pointer is set in both cases.
  if (added) *added = !member;
  if (!member) {
    member = teamInfoLib->NewItemToEnd();
    member->isLeave = false;
    member->_isDie = false;
  }
  member->InitNetData(info);
  return member;
}

void UITeamMgr::SortMembers() { teamInfoLib->mList.Sort(&UITeamMgr::CompareJoinTime); }

// Covers just the members in the list now. Whoever has left needs UpadteTeamMemberState by id as
// well.
void UITeamMgr::RefreshMarkers() {
  for (const Ptr<InstanceCharInfoItem>& member : *teamInfoLib) UpadteTeamMemberState(member->cid);
  ActorMgr::Inst().UnSelEscMst();
}

void UITeamMgr::UpadteTeamMemberState(uint64_t id) {
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(id)) actor->UpdateProperty();
}

// Wherever they lie among the open windows: one under another would come back, for a player who has a team by then,
// once the one above it closes.
void UITeamMgr::CloseFindWindows() {
  UIStack::Inst().ExitUIState(WinID::FindTeam);
  UIStack::Inst().ExitUIState(WinID::Team);
}

void UITeamMgr::ReceiveCreateTeamRetcode(const WCCreateTeamRsp& reply) {
  if (Refused(reply.ret())) return;
  isHaveTeam = true;
  Raise(UpdateInfoTeam);
  AlertMgr::Inst().ShowMsg(kMsgCreated);
  UIStack::Inst().ExitUIState(WinID::Team);
  const auto param = New<CreateTeamIwinParam>();
  param->m_Type = 1;
  UIMgr::Inst().Open(WinID::CreateTeam, param);
  TeamFollowMgr::Inst().CreateLeader(OwnId());
  ChatMgr::Inst().ChangeVoiceChannel();
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
}

void UITeamMgr::ReceiveCreateTeam(const WCCreateTeamNotify& notice) {
  const TeamInfo& info = notice.teamInfo();
  TeamId = info.id();
  LeaderId = info.leaderId();
  // The target first: those who hear of the matching read it.
  TeamObjectId = static_cast<int>(info.teamObject());
  minLevel = static_cast<int>(info.minLv());
  maxLevel = static_cast<int>(info.maxLv());
  set_IsAutoMatchTeam(info.isAuto());
  CloseFindWindows();
  // This notice replaces the list outright, whereas ReceiveUpdateTeamData merges into it.
  teamInfoLib->ClearAll();
  for (const TeamMemberInfo& member : info.memberList()) FindOrAppendMember(member);
  RefreshMarkers();
  BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
}

void UITeamMgr::ReceiveUpdateTeamData(const WCUpdateTeamInfoNotify& notice) {
  const TeamInfo& info = notice.teamInfo();
  // Kept before isHaveTeam is overwritten, because the steps below depend on whether the player
  // has just come into a team.
  const bool hadTeam = isHaveTeam;
  isHaveTeam = !info.memberList().IsEmpty();
  if (!hadTeam && isHaveTeam) BindTaskAndTeamData::setSelectIndex(BindTaskAndTeamData::kTeamTab);
  TeamId = info.id();
  // Has to run while LeaderId still holds the old leader, since it passes on both.
  if (LeaderId != info.leaderId()) TeamFollowMgr::Inst().ChangeLeader(LeaderId, info.leaderId());
  // A newcomer who is not the leader has joined somebody else's team. A player who made the team
  // is the leader and is skipped here, having had the message from ReceiveCreateTeamRetcode.
  if (!hadTeam && info.leaderId() != OwnId()) {
    isHaveTeam = true;
    AlertMgr::Inst().ShowMsg(kMsgJoined);
    CloseFindWindows();
  }
  LeaderId = info.leaderId();
  TeamObjectId = static_cast<int>(info.teamObject());
  minLevel = static_cast<int>(info.minLv());
  maxLevel = static_cast<int>(info.maxLv());
  set_IsAutoMatchTeam(info.isAuto());
  // Members absent from the notice keep their rows; rows are taken out by the quit and removal
  // notices.
  for (const TeamMemberInfo& member : info.memberList()) FindOrAppendMember(member);
  SortMembers();
  Raise(UpdateInfoTeam);
  RefreshMarkers();
  teamInviteLib->ClearAllToCache();
  ChatMgr::Inst().ChangeVoiceChannel();
}

void UITeamMgr::ReceiveQueryTeamInfo(const CWQueryTeamInfoRsp& reply) {
  if (reply.ret() == 0) {
    isHaveTeam = true;
  } else if (reply.ret() == kRetTeamNoExist) {
    isHaveTeam = false;
  } else {
    Refused(reply.ret());
  }
  // Sent after a refusal too, so that listeners waiting for the first answer can go on.
  Raise(InitTeamInfo);
}

void UITeamMgr::ShowOtherTeams(const List<OtherTeamInfo>& teams) {
  teamInviteLib->ClearAllToCache();
  otherTeamInfoLib->ClearAll();
  for (const OtherTeamInfo& team : teams) otherTeamInfoLib->AddItem(New<OtherTeamInfo>(team));
  Raise(OtherTeam);
}

void UITeamMgr::ReceiveQueryAllTeam(const CWQueryTeamListRsp& reply) { ShowOtherTeams(reply.teamList()); }

void UITeamMgr::ReceiveQueryOtherTeam(const WCQueryOhterTeamRsp& reply) { ShowOtherTeams(reply.teamList()); }

void UITeamMgr::ReceiveApplyJoin(const WCApplyJoinRsp& reply) {
  // Checked ahead of Refused so that the level limit gets its own message.
  if (reply.ret() == kRetApplyLevel) return AlertMgr::Inst().ShowMsg(kMsgApplyLevel);
  if (Refused(reply.ret())) return;
  AlertMgr::Inst().ShowMsg(kMsgApplied);
  Raise(UpdateOtherTeamDisable);
}

void UITeamMgr::ReceiveApplyJoinNotify(const WCApplyJoinNotify& notice) {
  const TeamMemberInfo& info = notice.applicant();
  // Somebody who applies again updates the existing row and does not light the red mark anew.
  Ptr<InstanceCharInfoItem> applicant = requestTeamInfoLib->GetItemByID(info.playerId());
  if (!applicant) {
    applicant = requestTeamInfoLib->NewItemToEnd();
    set_isShowRed(true);
    // set_isShowRed stays quiet if the flag was already on, yet the mark can still have been
    // hidden by an empty list. This event makes it appear in that case.
    Raise(UpdateTeamRed);
  }
  applicant->InitNetData(info);
  applicant->set_isOnline(true);
  AlertMgr::Inst().ShowMsg(kMsgApplicant, applicant->name, UIUtility::GetProfName(info.profession()), applicant->level);
  Raise(UpdateRequestTeam);
}

void UITeamMgr::ReceiveJoinTeamEcho(const CWJoinTeamEchoRsp& reply) {
  if (Refused(reply.ret())) return;
  // m_agreeList holds the members that the latest join notice added, so the notice has to come
  // before this reply for its applicants to be taken off. Those who never applied have no row here
  // and are passed over.
  for (const Ptr<InstanceCharInfoItem>& member : m_agreeList) {
    const Ptr<InstanceCharInfoItem> applicant = requestTeamInfoLib->GetItemByID(member->cid);
    if (!applicant) continue;
    AlertMgr::Inst().ShowMsg(kMsgMemberJoined, applicant->name);
    requestTeamInfoLib->RemoveToCache(applicant);
  }
  Raise(UpdateRequestTeam);
}

void UITeamMgr::ReceiveJoinTeamEchoNotify(const WCJoinTeamEchoNotify& notice) {
  AlertMgr::Inst().ShowMsg(kMsgRefusedYou, notice.name());
}

void UITeamMgr::ReceiveJoinTeamNotify(const WCJoinTeamNotify& notice) {
  teamInviteLib->ClearAllToCache();
  m_agreeList.Clear();
  for (const TeamMemberInfo& info : notice.joinList()) {
    bool added = false;
    const Ptr<InstanceCharInfoItem> member = FindOrAppendMember(info, &added);
    // Rows that were already in the list are left out, so m_agreeList names newcomers only.
    if (added) m_agreeList.Add(member);
    member->set_isOnline(true);
    AlertMgr::Inst().ShowMsg(kMsgMemberJoined, member->name);
  }
  RefreshMarkers();
  SortMembers();
  Raise(UpdateInfoTeam);
}

void UITeamMgr::RemoveMember(uint64_t id, bool showName) {
  const Ptr<InstanceCharInfoItem> member = teamInfoLib->GetItemByID(id);
  if (!member) return;
  // Copied out first, because the row goes back to the cache and must not be read after that.
  const std::string name = member->name;
  teamInfoLib->RemoveToCache(member);
  TeamFollowMgr::Inst().LeaveTeam(id);
  if (showName) AlertMgr::Inst().ShowMsg(kMsgMemberLeft, name);
}

void UITeamMgr::ReceiveMemberQuitNotify(const WCMemberQuitNotify& notice) {
  const uint64_t id = notice.playerId();
  if (teamInfoLib->GetItemByID(id)) {
    // The player's own departure is left without a message here; ReceiveQuitTeam has its own.
    RemoveMember(id, id != OwnId());
    // The row is gone by now, so RefreshMarkers below would miss this actor.
    UpadteTeamMemberState(id);
  }
  SortMembers();
  RefreshMarkers();
  Raise(UpdateInfoTeam);
}

void UITeamMgr::ReceiveQuitTeam(const CWQueryTeamInfoRsp& reply) {
  if (Refused(reply.ret())) return;
  // The wording depends on the member count, so it is chosen before ResetData empties the list.
  AlertMgr::Inst().ShowMsg(teamInfoLib->GetItemCount() == 0 ? kMsgLeftAlone : kMsgLeft);
  // The ids are saved for the same reason: the actors of the former teammates are updated at the
  // end, when the list no longer names them and the team is already gone.
  const List<uint64_t> kept = teamInfoLib->MemberIds();
  ResetData();
  Raise(UpdateInfoTeam);
  requestTeamInfoLib->ClearAllToCache();
  Raise(UpdateRequestTeam);
  Raise(ExitTeam);
  for (const uint64_t id : kept) UpadteTeamMemberState(id);
  ChatMgr::Inst().ChangeVoiceChannel();
}

void UITeamMgr::ReceiveInviteJoinNotify(const WCInviteJoinNotify& notice) {
  const TeamMemberInfo& inviter = notice.inviterInfo();
  Ptr<TeamInviteItem> invitation = teamInviteLib->GetInviteItem(inviter.playerId());
  // One invitation per inviter: a second one from the same player renews the time and type of the
  // first.
  if (!invitation) invitation = teamInviteLib->NewItemToEnd();
  invitation->memInfo = New<TeamMemberInfo>(inviter);
  invitation->time = GameData::Inst().CurTime();
  invitation->targetType = static_cast<int>(notice.type());
  Raise(InviteNotify);
}

void UITeamMgr::ReceiveInviteJoin(const WCInviteJoinRsp& reply) {
  if (reply.ret() == kRetInviteeInTeam) return AlertMgr::Inst().ShowMsg(kMsgInviteeInTeam);
  if (Refused(reply.ret())) return;
  Raise(UpdateInviteDisable);
}

void UITeamMgr::ReceiveInviteJoinEchoNotify(const WCInviteJoinEchoNotify& notice) {
  if (notice.result() == 0) AlertMgr::Inst().ShowMsg(kMsgInviteRefused, notice.name());
}

void UITeamMgr::ReceiveInviteJoinEcho(const CWInviteJoinEchoRsp& reply) {
  if (Refused(reply.ret())) return;
  // The result can be judged only when the reply carries the echoed answer.
  if (!reply.has_echoList()) return;
  if (reply.echoList().result() == 1) {
    AlertMgr::Inst().ShowMsg(isHaveTeam ? kMsgJoined : kMsgJoinedNoTeam);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgInvitationLapsed);
  }
}

void UITeamMgr::ReceiveDeleteNotify(const WCDeleteNotify& notice) {
  const uint64_t id = notice.playerId();
  if (teamInfoLib->GetItemByID(id)) {
    if (id == OwnId()) {
      AlertMgr::Inst().ShowMsg(kMsgRemoved);
      ResetData();
    } else {
      RemoveMember(id, true);
      SortMembers();
    }
    UpadteTeamMemberState(id);
    RefreshMarkers();
  }
  Raise(UpdateInfoTeam);
}

// Reports a refusal and nothing more; the row itself goes when ReceiveDeleteNotify arrives.
void UITeamMgr::ReceiveDeleteMember(const CWDeleteMemberRsp& reply) { Refused(reply.ret()); }

void UITeamMgr::ReceiveChangeLeaderNotify(const WCChangeLeaderNotify& notice) {
  for (const Ptr<InstanceCharInfoItem>& member : *teamInfoLib) {
    // Set on each row before SortMembers below, which puts the leader first by this flag.
    member->isLeader = member->cid == notice.leaderId();
    member->set_isFollow(false);
  }
  // Must come before set_isFollow(false) below, which reads isLeader: a follower who has just
  // become leader then gets kMsgYouLead without the "no longer following" message as well.
  LeaderId = notice.leaderId();
  if (const Ptr<InstanceCharInfoItem> leader = teamInfoLib->GetItemByID(notice.leaderId())) {
    if (leader->cid == OwnId()) {
      AlertMgr::Inst().ShowMsg(kMsgYouLead);
    } else {
      AlertMgr::Inst().ShowMsg(kMsgNewLeader, leader->name);
    }
  }
  SortMembers();
  // Applications made under the former leader are dropped together with their red mark.
  requestTeamInfoLib->ClearAllToCache();
  set_IsAutoMatchTeam(false);
  set_isShowRed(false);
  set_isFollow(false);
  Raise(UpdateRequestTeam);
}

// The reply to handing over the lead. It leaves LeaderId and the rows alone;
// ReceiveChangeLeaderNotify changes those.
void UITeamMgr::ReceiveTransferTeam(const CWTransferTeamRsp& reply) {
  if (Refused(reply.ret())) return;
  set_IsAutoMatchTeam(false);
  set_isShowRed(false);
  set_isFollow(false);
  Raise(UpdateInfoTeam);
  requestTeamInfoLib->ClearAllToCache();
  Raise(UpdateRequestTeam);
}

void UITeamMgr::ReceiveTeamSetting(const WCTeamSettingRsp& reply) {
  if (Refused(reply.ret())) return;
  // The server has accepted, so the values kept by RequestTeamSetting become the live ones.
  minLevel = _minLv;
  maxLevel = _maxLv;
  TeamObjectId = _teamObjectId;
  Raise(SettingTeamObject);
}

void UITeamMgr::ReceiveAutoMatch(const WCAutoMatchRsp& reply) {
  // Comes before the early returns, so that a refusal does not leave the waiting sign on the
  // screen.
  LoadingMgr::Inst().CloseChrysanthenum();
  if (reply.ret() == kRetAlreadyMatching) return AlertMgr::Inst().ShowMsg(kMsgAlreadyMatching);
  if (Refused(reply.ret())) return;
  // Before the setter below, whose event makes listeners read the target.
  TeamObjectId = lastTeamObjectID;
  set_IsAutoMatchTeam(reply.isAutoMatch() != 0);
  if (!isHaveTeam) return;
  CloseFindWindows();
  if (_isAutoMatchTeam) Raise(CreateTeam);
}

void UITeamMgr::ReceiveMemberLogoffNotify(const WCMemberStatusNotify& notice) {
  const Ptr<InstanceCharInfoItem> member = teamInfoLib->GetItemByID(notice.playerId());
  if (!member) return;
  // The codes come in on and off pairs: 1 and 2 for online, 3 and 4 for following, 5 and 6 for
  // isAuto. An unknown code changes nothing, though the event still goes out.
  switch (notice.status()) {
    case 1:
      member->set_isOnline(true);
      break;
    case 2:
      member->set_isOnline(false);
      break;
    case 3:
      member->set_isFollow(true);
      break;
    case 4:
      member->set_isFollow(false);
      break;
    case 5:
      member->isAuto = true;
      break;
    case 6:
      member->isAuto = false;
      break;
    default:
      break;
  }
  Raise(UpdateInfoTeam);
}

void UITeamMgr::ReceiveApplyList(const WCTeamApplyListRsp& reply) {
  if (Refused(reply.ret())) return;
  // The reply is the complete list, so the old rows go first and the new ones need no lookup by
  // id.
  requestTeamInfoLib->ClearAll();
  for (const TeamMemberInfo& info : reply.applyList()) requestTeamInfoLib->NewItemToEnd()->InitNetData(info);
  Raise(UpdateRequestTeam);
}

void UITeamMgr::ReceiveClearApplyList(const CWClearTeamApplyListRsp& reply) {
  if (Refused(reply.ret())) return;
  requestTeamInfoLib->ClearAll();
  Raise(UpdateRequestTeam);
}

void UITeamMgr::ReceiveDelApplyMember(const WCDeleteApplyMember& notice) {
  if (const Ptr<InstanceCharInfoItem> applicant = requestTeamInfoLib->GetItemByID(notice.charId())) {
    requestTeamInfoLib->RemoveToCache(applicant);
  }
  Raise(UpdateRequestTeam);
}

void UITeamMgr::FillHp(const WCMemberHpUpdateNotify& notice) {
  Ptr<InstanceCharInfoItem> member = teamInfoLib->GetItemByID(notice.memberId());
  // A notice can name a member who has no row yet; one is added so that the values are not lost.
  if (!member) {
    member = teamInfoLib->NewItemToEnd();
    member->isLeave = false;
  }
  member->InitNetData(notice);
}

void UITeamMgr::ReceiveMemberHpUpdateNotify(const WCMemberHpUpdateNotify& notice) {
  FillHp(notice);
  Raise(UpdateInfoTeam);
}

void UITeamMgr::ReceiveOtherMemberHpUpdateNotify(const WCMemberAttrUpdateToMeNotify& notice) {
  for (const WCMemberHpUpdateNotify& each : notice.notifys()) FillHp(each);
  // Marks this UpdateInfoTeam as a batch from ReceiveOtherMemberHpUpdateNotify, which raises one
  // event for all its entries. The same event from elsewhere carries 0.
  retnObj->obj = 1;
  Raise(UpdateInfoTeam);
  retnObj->obj = 0;
}

void UITeamMgr::WCCallMembersNotify(const WCCallMembers& notice) {
  // The place is stored because the answer is sent later, from MainBtnCallback through
  // RequestStarSoulSend, and a newer call overwrites it.
  teamMarkMapID = notice.mapId();
  teamMarkPos = notice.has_pos() ? ActorStatic::ToVector3(notice.pos()) : Vec3(0);
  callLeadid = notice.leader_id();
  mainBtnTipsParam->callback = {this, &UITeamMgr::MainBtnCallback};
  mainBtnTipsParam->btnType = MainBtnType::ResponseTeam;
  mainBtnTipsParam->maxWaitTime = kCallSeconds;
  // The starting moment is in milliseconds, while maxWaitTime above is in seconds.
  mainBtnTipsParam->waitTime = GameData::Inst().CurMilliTime();
  MainTipsMgr::Inst().Show(mainBtnTipsParam);
  // A second call replaces the first: its time-out must not close the new prompt.
  if (timecallback) GameTimer::Inst().DelCallBack({this, &UITeamMgr::TimeoutCallback});
  GameTimer::Inst().AddCallBack({this, &UITeamMgr::TimeoutCallback}, static_cast<float>(kCallSeconds));
  timecallback = true;
}

void UITeamMgr::TimeoutCallback() {
  // Cleared because the timer has fired; the flag tells the other methods whether there is still
  // one to take off.
  timecallback = false;
  MainTipsMgr::Inst().Close(MainBtnType::ResponseTeam);
}

// A click only stops auto fighting and leaves the prompt and its timer running. The call is
// answered when the button reports Complete.
void UITeamMgr::MainBtnCallback(const Any&, MainBtnState state) {
  if (state == MainBtnState::Click) {
    if (const Ref<Player> self = GameData::player()) self->set_AutoFight(false);
    return;
  }
  if (state != MainBtnState::Complete) return;
  AutoFightSetMgr::Inst().StopAutoFight();
  const auto intelligence = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
  // Sent unless the qingbao task exists and HasEmergencyInfoItem(true) says yes; in that case the
  // call goes unanswered but the timer is still cleared below.
  if (!intelligence || !intelligence->HasEmergencyInfoItem(true)) RequestStarSoulSend();
  // Without this the time-out would later close a prompt that has been dealt with.
  if (timecallback) {
    GameTimer::Inst().DelCallBack({this, &UITeamMgr::TimeoutCallback});
    timecallback = false;
  }
}

void UITeamMgr::StarSoulSendRetn(const StarSoulSendRsp&) {}

void UITeamMgr::ResponseTeamPos(const TeamMemPosRsp& reply) {
  if (reply.charId_lst().IsEmpty()) return;
  // The whole reply travels as the payload, and obj goes back to 0 after the event so that later
  // ones do not carry it.
  retnObj->obj = reply;
  Raise(UpdateTeamPos);
  retnObj->obj = 0;
}

void UITeamMgr::ReceiveMemberSwitchSceneNotify(const WCMemberSwitchSceneNotify&) {}

}  // namespace kelm
