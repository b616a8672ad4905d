// Finding, founding, joining, leaving and running a guild, the server's news of the membership, and invitations.
//
// A reply shows a refusal and stops, or, for the actions of a member, shows its code whatever it is (the text of code
// 0 is the success message) and then stops on a refusal.
#include "config/lookups/Texts.h"
#include "core/time/ServerClock.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildSends.h"
#include "features/guild/UnionInviteItem.h"
#include "features/guild/WPGuild.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/GuildUpgrade.h"
#include "features/guild/windows/UIGuild.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/tracker/TrackerMgr.h"
#include "features/trade/UIMallMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "protocol/ReturnCodes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kCreationItem = 180115031;
constexpr int kMsgNothingFound = 100491;
constexpr int kMsgApplied = 100515;
constexpr int kMsgDissolved = 100494;
constexpr int kMsgInvited = 100514;
constexpr int kMsgInvitedTooSoon = 100137;
constexpr uint32_t kInviteAgainAfter = 30;

using guild::SendToCenter;

// Members first by post, then by level and fight, strongest first.
template <class Member>
int ByPostThenStrength(const Member& a, const Member& b) {
  if (a.duty() != b.duty()) return a.duty() < b.duty() ? -1 : 1;
  if (a.level() != b.level()) return a.level() > b.level() ? -1 : 1;
  if (a.fight() != b.fight()) return a.fight() > b.fight() ? -1 : 1;
  return 0;
}

}  // namespace

// --- Requests.

void GuildData::UnionListReq(int pageIndex) {
  GuildList::CurrentListMode = GuildList::ListMode::LIST;
  Union_ListReq request;
  request.set_page_index(pageIndex);
  SendToCenter(request);
}

void GuildData::UnionQueryReq(const std::string& unionName, int pageIndex) {
  GuildList::CurrentListMode = GuildList::ListMode::QUERY;
  Union_QueryReq request;
  request.set_union_name(unionName);
  request.set_page_index(pageIndex);
  SendToCenter(request);
}

void GuildData::UnionCreateReq(int iconId, const std::string& name, const std::string& notice) {
  Union_CreateReq request;
  request.set_icon_id(iconId);
  request.set_name(name);
  request.set_notice(notice);
  SendToCenter(request);
}

void GuildData::UnionJoinReq(const List<uint32_t>& unionIds) {
  Union_JoinReq request;
  request.union_id() = unionIds;
  SendToCenter(request);
}

void GuildData::UnionQuitReq() { SendToCenter(Union_QuitReq()); }

void GuildData::UnionApplyListReq() { SendToCenter(Union_ApplyListReq()); }

void GuildData::UnionClearApplyReq() {
  Union_ClearApplyReq request;
  List<int> indexes;
  if (UnionAllApplyData) {
    for (const UnionApplyProto& applicant : UnionAllApplyData->app_lst()) indexes.Add(applicant.index());
  }
  indexes.Reverse();
  request.index_lst() = indexes;
  SendToCenter(request);
}

void GuildData::UnionPassApplyReq(const List<int>& indexes) {
  Union_PassApplyReq request;
  request.index() = indexes;
  SendToCenter(request);
}

void GuildData::UnionMemberListReq() { SendToCenter(Union_MemberListReq()); }

void GuildData::UnionTransReq(uint64_t cid) {
  Union_TransReq request;
  request.set_trans_cid(cid);
  SendToCenter(request);
}

void GuildData::UnionDismissReq() { SendToCenter(Union_DismissReq()); }

void GuildData::UnionAppointReq(uint64_t cid, int post) {
  Union_AppointReq request;
  request.set_appoint_cid(cid);
  request.set_duty(post);
  SendToCenter(request);
}

void GuildData::UnionRelieveReq(uint64_t cid) {
  Union_RelieveReq request;
  request.set_relieve_cid(cid);
  SendToCenter(request);
}

void GuildData::UnionKickReq(uint64_t cid) {
  Union_KickReq request;
  request.set_kick_cid(cid);
  SendToCenter(request);
}

void GuildData::UnionSetConditionReq(int level, int type) {
  JoinLevel = level;
  JoinType = type;
  Union_SetConditionReq request;
  request.set_level(level);
  request.set_type(type);
  SendToCenter(request);
}

void GuildData::UnionEditNoticeReq(const std::string& notice) {
  NewNotice = notice;
  Union_EditNoticeReq request;
  request.set_notice(notice);
  SendToCenter(request);
}

void GuildData::UnionUpgradeReq(int buildingType) {
  Union_UpgradeReq request;
  request.set_type(buildingType);
  SendToCenter(request);
}

void GuildData::UnionHallReq() { SendToCenter(Union_HallReq()); }

// --- Replies.

void GuildData::UnionListRsp(const Union_ListRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  UnionListPageData = New<UnionListPageProto>(reply.has_page_info() ? reply.page_info() : UnionListPageProto());
  if (!UIGuild::Instance) {
    const auto open = New<WPGuild>();
    open->CurrentOpenType = WPGuild::OpenType::GUILDLIST;
    UIMgr::Inst().Open(WinID::Guild, open);
  } else {
    Dispatch(GuildUIEventType::OpenGuildList);
  }
}

void GuildData::UnionQueryRsp(const Union_QueryRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  UnionListPageData = New<UnionListPageProto>(reply.has_page_info() ? reply.page_info() : UnionListPageProto());
  Dispatch(GuildUIEventType::OpenGuildList);
  if (!UnionListPageData->has_lst() || UnionListPageData->lst().union_lst().IsEmpty()) {
    AlertMgr::Inst().ShowMsg(kMsgNothingFound);
  }
}

void GuildData::UnionCreateRsp(const Union_CreateRsp& reply) {
  if (reply.retcode() == static_cast<int>(ERetCode::RET_UNION_CREATE_ITEM_LACK)) {
    UIMallMgr::Inst().ChangeToMallByItemID(kCreationItem);
    return;
  }
  if (RefusedWithMessage(reply.retcode())) return;
  unionInviteLib->ClearAllToCache();
  UnionHallReq();
  TaskMgr::Inst().guildChange();
}

void GuildData::UnionJoinRsp(const Union_JoinRsp& reply) {
  unionInviteLib->ClearAllToCache();
  if (RefusedWithMessage(reply.retcode())) return;
  if (reply.join_union_id() != 0) {
    unionInviteLib->ClearAllToCache();
    UnionHallReq();
    ChatMgr::Inst().ChangeVoiceChannel();
  } else {
    if (UnionListPageData && UnionListPageData->has_lst()) {
      for (UnionProto& guild : UnionListPageData->mutable_lst().union_lst()) {
        if (reply.union_id().Contains(guild.union_id())) guild.set_apply(1);
      }
    }
    Dispatch(GuildUIEventType::ReFreshGuildList);
    // Only an application is told: a guild that took the player at once shows him in its hall.
    AlertMgr::Inst().ShowMsg(kMsgApplied);
  }
  TaskMgr::Inst().guildChange();
}

void GuildData::LeaveGuild() {
  if (m_sync) m_sync->set_union_id(0);
  if (const auto self = GameData::playerProperty()) {
    self->set_unionID(0);
    self->UnionIcon = 0;
    self->unionName.clear();
  }
  Dispatch(GuildUIEventType::QuitGuild);
}

void GuildData::UnionQuitRsp(const Union_QuitRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  LeaveGuild();
  ChatMgr::Inst().ChangeVoiceChannel();
  TrackerMgr::Inst().CompleteTracker(TrackerType::Runbusiness);
}

void GuildData::UnionApplyListRsp(const Union_ApplyListRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  UnionAllApplyData = New<UnionAllApplyProto>(reply.has_apply() ? reply.apply() : UnionAllApplyProto());
  UnionAllApplyData->app_lst().Sort(
      [](const UnionApplyProto& a, const UnionApplyProto& b) { return a.fight() > b.fight(); });
  Dispatch(GuildUIEventType::OpenApplyList);
}

void GuildData::UnionClearApplyRsp(const Union_ClearApplyRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  if (UnionAllApplyData) UnionAllApplyData->app_lst().Clear();
  Dispatch(GuildUIEventType::ClearApplyList);
}

void GuildData::UnionPassApplyRsp(const Union_PassApplyRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  UnionApplyListReq();
}

void GuildData::UnionMemberListRsp(const Union_MemberListRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  m_members = New<Union_MemberListRsp>(reply);
  m_members->mutable_member_lst().mem_lst().Sort([](const UnionMemInfoProto& a, const UnionMemInfoProto& b) {
    if (const int order = ByPostThenStrength(a, b)) return order;
    if (a.logout_time() != b.logout_time()) return a.logout_time() > b.logout_time() ? -1 : 1;
    return 0;
  });
  InitGuildPostCount();
  Dispatch(GuildUIEventType::OpenMemberList);
}

void GuildData::UnionTransRsp(const Union_TransRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  --GuildPostCount.GetOrAdd(GuildPost::VicePresident);
  ++GuildPostCount.GetOrAdd(GuildPost::Member);
  UnionHallReq();
}

void GuildData::UnionDismissRsp(const Union_DismissRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  LeaveGuild();
  ChatMgr::Inst().ChangeVoiceChannel();
  TrackerMgr::Inst().CompleteTracker(TrackerType::Runbusiness);
}

void GuildData::UnionAppointRsp(const Union_AppointRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  if (m_members) {
    auto& members = m_members->mutable_member_lst().mem_lst();
    for (int i = members.Count() - 1; i >= 0; --i) {
      if (members[i].cid() != reply.appoint_cid()) continue;
      members[i].set_duty(reply.new_duty());
      ++GuildPostCount.GetOrAdd(static_cast<GuildPost>(reply.new_duty()));
      --GuildPostCount.GetOrAdd(static_cast<GuildPost>(reply.old_duty()));
      break;
    }
  }
  Dispatch(GuildUIEventType::ReFreshMemberList);
}

void GuildData::UnionRelieveRsp(const Union_RelieveRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  if (m_members) {
    auto& members = m_members->mutable_member_lst().mem_lst();
    for (int i = members.Count() - 1; i >= 0; --i) {
      if (members[i].cid() != reply.relieve_cid()) continue;
      members[i].set_duty(static_cast<int>(GuildPost::Member));
      --GuildPostCount.GetOrAdd(static_cast<GuildPost>(reply.old_duty()));
      break;
    }
  }
  Dispatch(GuildUIEventType::ReFreshMemberList);
}

void GuildData::UnionKickRsp(const Union_KickRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  UnionMemberListReq();
}

void GuildData::UnionSetConditionRsp(const Union_SetConditionRsp& reply) {
  if (RefusedOrDone(reply.retcode()) || !m_hall) return;
  m_hall->mutable_info().set_lev_limit(JoinLevel);
  m_hall->mutable_info().set_join_type(JoinType);
}

void GuildData::UnionEditNoticeRsp(const Union_EditNoticeRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  if (m_hall) m_hall->mutable_info().set_notice(NewNotice);
  Dispatch(GuildUIEventType::ReFreshGuildHallInfo);
}

void GuildData::UnionUpgradeRsp(const Union_UpgradeRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  if (!m_hall) m_hall = New<Union_HallRsp>();
  m_hall->mutable_mgr().set_money(reply.money());
  SetBuildingLevel(reply.type(), reply.level());
  Dispatch(GuildUIEventType::ReFreshGuildBuildingInfo, reply.type());
}

void GuildData::UnionHallRsp(const Union_HallRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  m_hall = New<Union_HallRsp>(reply);
  m_hall->mutable_online().online_lst().Sort(
      [](const UnionOnlineInfoProto& a, const UnionOnlineInfoProto& b) { return ByPostThenStrength(a, b); });
  if (!UIGuild::Instance) {
    const auto open = New<WPGuild>();
    open->CurrentOpenType = WPGuild::OpenType::HALL;
    UIMgr::Inst().Open(WinID::Guild, open);
  } else {
    Dispatch(GuildUIEventType::OpenGuildHall);
  }
}

void GuildData::StoreMembership() {
  if (const auto self = GameData::playerProperty()) {
    self->canUseContri = m_sync->can_use_contri();
    self->historyContri = m_sync->history_contri();
    self->set_unionID(m_sync->union_id());
    self->UnionIcon = m_sync->union_icon();
    self->unionName = m_sync->union_name();
  }
}

void GuildData::UnionSyncInfoRsp(const Union_SyncInfoRsp& reply) {
  m_sync = New<Union_SyncInfoRsp>(reply);
  StoreMembership();
  InitMyJurisdiction();
  Dispatch(GuildUIEventType::ReFreshMyJurisdiction);
}

void GuildData::UnionNotifyBeKick(const Union_NotifyBeKick&) { LeaveGuild(); }

void GuildData::UnionNotifyDismiss(const Union_NotifyDismiss&) {
  LeaveGuild();
  const auto line = New<ChatItem>();
  line->text = Utility::getMsgContentFromId(kMsgDissolved, m_sync ? m_sync->union_name() : std::string());
  line->channelType = ChannelType::System;
  ChatMgr::Inst().ShowInChat(line);
  TrackerMgr::Inst().CompleteTracker(TrackerType::Runbusiness);
}

void GuildData::UnionNotifyMgrRsp(const Union_NotifyMgrRsp& notice) {
  if (!notice.has_mgr()) return;
  if (!m_hall) m_hall = New<Union_HallRsp>();
  m_hall->mutable_mgr() = notice.mgr();
  Dispatch(GuildUIEventType::ReFreshGuildBuildingInfo, GuildUpgrade::CurrentBuildingType);
}

void GuildData::OnUnionApplyLstNotify(const UnionApplyLstNotify&) {
  ApplyRedPoint = true;
  CallRefreshRedPoint();
}

void GuildData::ChangeName(const std::string& name) {
  if (m_hall && m_hall->has_info()) m_hall->mutable_info().set_name(name);
  Dispatch(GuildUIEventType::ReFreshGuildHallInfo);
}

// --- Invitations.

void GuildData::UnionInviteReq(uint64_t cid) {
  const uint32_t now = ServerClock::CurTime();
  const int place = inviteList.IndexOf(cid);
  if (place >= 0) {
    if (now < inviteTimeList[place] + kInviteAgainAfter) return AlertMgr::Inst().ShowMsg(kMsgInvitedTooSoon);
    inviteList.RemoveAt(place);
    inviteTimeList.RemoveAt(place);
  }
  inviteTimeList.Add(now);
  inviteList.Add(cid);
  ProtoBuf::UnionInviteReq request;
  request.set_invite_cid(cid);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GuildData::UnionInviteRsp(const ProtoBuf::UnionInviteRsp&) { AlertMgr::Inst().ShowMsg(kMsgInvited); }

void GuildData::UnionInviteNotify(const UnionNotifyInivteRsp& notice) {
  const auto invites = UnionInviteLib();
  const UnionInviteProto invite = notice.has_new_invite() ? notice.new_invite() : UnionInviteProto();
  Ptr<UnionInviteItem> item = invites->GetInviteItem(invite.invite_cid());
  if (!item) item = invites->NewItemToEnd();
  item->InitNetData(invite);
  UnionInviteLib()->ClearOutTimeItem();
  Dispatch(GuildUIEventType::Invite);
}

}  // namespace kelm
