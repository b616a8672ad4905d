// The coup, the badge, the way back to the guild's map, the online members, the supplies with their chat links, and
// the membership the server sends at login.
#include "protocol/GuildAffairs.h"
#include "base/Text.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Guild.h"
#include "config/tables/Map.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/LinkInfo.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildSends.h"
#include "features/guild/windows/GuildCoup.h"
#include "features/guild/windows/supplies/GuildSuppliesReceive.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/plates/sp2dTopInfo.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMsgNoCoup = 100408;
constexpr int kMsgNoGuild = 100547;
constexpr int kSuppliesRumor = 400109003;
constexpr int kGuildMapKind = 9;
// A coup whose rsp_type is this ends in a message, and the coup window stays shut.
constexpr int kCoupCannotJoin = 5;
// Written into the stored coup by the client itself once the server has accepted the player's
// answer.
constexpr int kCoupAnswered = 1;

using guild::SendToCenter;

uint32_t Now() { return GameData::Inst().CurTime(); }

}  // namespace

// --- The coup.

void GuildData::UnionCoupInfoReq() { SendToCenter(Union_CoupInfoReq()); }

void GuildData::UnionStartCoupReq() { SendToCenter(Union_StartCoupReq()); }

void GuildData::UnionRspCoupReq() { SendToCenter(Union_RspCoupReq()); }

void GuildData::UnionCoupInfoRsp(const Union_CoupInfoRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  // Stored before the check below, so UnionCoupData holds the latest answer even when the player
  // gets the message and no window.
  UnionCoupData = New<Union_CoupInfoRsp>(reply);
  if (reply.has_info() && reply.info().rsp_type() == kCoupCannotJoin) return AlertMgr::Inst().ShowMsg(kMsgNoCoup);
  // The moment the data came, stamped before the event goes out so that whoever handles the event
  // finds the new time.
  GuildCoup::InitTime = Now();
  Dispatch(GuildUIEventType::OpenGuildCoup);
}

void GuildData::UnionStartCoupRsp(const Union_StartCoupRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  if (!UnionCoupData) UnionCoupData = New<Union_CoupInfoRsp>();
  // The whole coup is replaced. A reply without one leaves an empty coup here, so nothing of an
  // earlier coup lingers.
  UnionCoupData->mutable_info() = reply.has_info() ? reply.info() : UnionCoupProto();
  GuildCoup::InitTime = Now();
  Dispatch(GuildUIEventType::ReFreshGuildCoup);
}

// The answer's new state is worked out here, not read from the reply: one more answer is counted
// and the player is marked as having answered. With 4 answers of 5 stored, this reply makes it 5
// of 5 and the member list is asked for again. With no stored coup the count becomes 1 against a
// total of 0, and no list is asked for.
void GuildData::UnionRspCoupRsp(const Union_RspCoupRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  if (!UnionCoupData) UnionCoupData = New<Union_CoupInfoRsp>();
  UnionCoupProto& coup = UnionCoupData->mutable_info();
  coup.set_rsp_coount(coup.rsp_coount() + 1);
  coup.set_rsp_type(kCoupAnswered);
  Dispatch(GuildUIEventType::ReFreshGuildCoup);
  // Compared after the increment, so the list is requested by the reply that brings the count up
  // to the total.
  if (coup.rsp_coount() == coup.total()) UnionMemberListReq();
}

// --- The badge.

void GuildData::UnionChangeIconReq() {
  Union_ChangeIconReq request;
  request.set_icon_id(ISelectedBadge);
  SendToCenter(request);
}

void GuildData::UnionChangeIconRsp(const Union_ChangeIconRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  // The reply may come before any hall data. The hall made here has just the icon and the money
  // set, and everything else at its defaults.
  if (!m_hall) m_hall = New<Union_HallRsp>();
  m_hall->mutable_info().set_icon_id(reply.icon_id());
  m_hall->mutable_mgr().set_money(reply.money());
  Dispatch(GuildUIEventType::ReFreshGuildHallInfo);
}

// --- Back to the guild's map, and its NPCs.

bool GuildData::UnionReturnSceneReq() {
  const auto self = GameData::playerProperty();
  // Missing player data counts as having no guild. Either way the message is shown, nothing is
  // sent, and the caller learns it from the false.
  if (!self || self->unionID() == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoGuild);
    return false;
  }
  SendToCenter(Union_ReturnSceneReq());
  return true;
}

void GuildData::UnionReturnSceneRsp(const Union_ReturnSceneRsp& reply) {
  // A refusal ends here without an event, so windows listening for QuitGuild stay as they are.
  if (reply.retcode() != 0) return;
  Dispatch(GuildUIEventType::QuitGuild);
}

// The player's own order to go: an automatic fight would pull the player back to its monsters at every step, so it
// ends first, as it does for a journey chosen on the map.
void GuildData::FindEnterGuildResident(int mapId) {
  AutoFightSetMgr::Inst().StopAutoFight();
  MapFindCross::Inst().StartMapBorn(mapId, 0, 0);
}

void GuildData::FindGuildNpc(int npcId) { MapFindCross::Inst().StartNpc(npcId, 0, 0); }

// Starts the walk to the NPC remembered in NeedFindNpcId, but not before the player is on a guild
// map and the scene accepts logic. Until then it returns early and keeps the id, so a later call
// can still use it.
void GuildData::CheckGuildNpc() {
  const SceneMgr& scenes = SceneMgr::Inst();
  // The map's row is tested first because the kind is read through it.
  if (!scenes.mapConfig || scenes.mapConfig->mapSubType != kGuildMapKind || !scenes.canLogic) return;
  MapFindCross::Inst().StartNpc(NeedFindNpcId, 0, 0);
  // Cleared after the walk has been handed over, so one remembered id starts one walk.
  NeedFindNpcId = 0;
}

// --- Online members.

void GuildData::UnionOnlineMemberReq() { SendToCenter(Union_OnlineMemberReq()); }

void GuildData::UnionOnlineMemberRsp(const Union_OnlineMemberRsp& reply) {
  m_online = New<Union_OnlineMemberRsp>(reply);
  // The event carries the stored answer itself, so listeners need not fetch it from the model.
  Dispatch(GuildUIEventType::OnlineMemUpdate, m_online);
}

// --- The supplies.

void GuildData::UnionRedInfoReq() {
  // The same message serves for opening the window and for refreshing it, and the reply does not
  // say which was meant. This field remembers it: 0 opens, 1 refreshes. It has to be set before
  // the send, and it holds the kind of the latest request.
  UnionRedInfoReqType = 0;
  SendToCenter(Union_RedInfoReq());
}

void GuildData::ReFreshUnionRedInfoReq() {
  UnionRedInfoReqType = 1;
  SendToCenter(Union_RedInfoReq());
}

// The window does not open here but in UnionRedInfoRsp, once the data has come.
void GuildData::OpenGuildSupplies() { UnionRedInfoReq(); }

void GuildData::UnionRobRedReq(int redType) {
  Union_RobRedReq request;
  request.set_red_type(redType);
  SendToCenter(request);
}

void GuildData::UnionPersonalRedInfoReq() { SendToCenter(Union_PersonalRedInfoReq()); }

void GuildData::UnionPersonalSendReq(int supplyId) {
  Union_PersonalSendReq request;
  request.set_supply_id(supplyId);
  SendToCenter(request);
}

void GuildData::UnionRichRankInfoReq() { SendToCenter(Union_RichRankInfoReq()); }

void GuildData::UnionRobMemRedReq(uint64_t senderId) {
  Union_RobMemRedReq request;
  request.set_redCharId(senderId);
  SendToCenter(request);
}

void GuildData::UnionRedInfoRsp(const Union_RedInfoRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  GuildSuppliesReceive::InitTime = Now();
  UnionRedInfoData = New<Union_RedInfoRsp>(reply);
  // The data and its time are stored above for both kinds of request; the kind decides just
  // whether the window opens or an already open one redraws.
  if (UnionRedInfoReqType == 0) {
    UIMgr::Inst().Open(WinID::GuildSupplies);
  } else {
    Dispatch(GuildUIEventType::ReFreshGuildSuppliesReceive);
  }
}

void GuildData::UnionRobRedRsp(const Union_RobRedRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  // Without stored supplies there is nothing to update, yet the event below still goes out.
  if (UnionRedInfoData && reply.has_info()) {
    auto& envelopes = UnionRedInfoData->mutable_info().red();
    // Searches from the end and replaces one envelope, the last of the same type. A type that is
    // not in the list is not added.
    for (int i = envelopes.Count() - 1; i >= 0; --i) {
      if (envelopes[i].red_type() != reply.info().red_type()) continue;
      envelopes[i] = reply.info();
      break;
    }
  }
  Dispatch(GuildUIEventType::ReFreshGuildSuppliesReceive);
}

void GuildData::UnionPersonalRedInfoRsp(const Union_PersonalRedInfoRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  UnionPersonalRedInfoData = New<Union_PersonalRedInfoRsp>(reply);
  Dispatch(GuildUIEventType::OpenSuppliesMime);
}

void GuildData::UnionPersonalSendRsp(const Union_PersonalSendRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  // The reply is not asked for a total: the day's count is raised here by one for each accepted
  // send, until the next full info replaces it.
  if (UnionRedInfoData) UnionRedInfoData->set_today_snd_num(UnionRedInfoData->today_snd_num() + 1);
  Dispatch(GuildUIEventType::ReFreshGuildSuppliesPresent);
}

void GuildData::UnionRichRankInfoRsp(const Union_RichRankInfoRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  UnionRichRankInfoData = New<Union_RichRankInfoRsp>(reply);
  Dispatch(GuildUIEventType::OpenSuppliesPresentBank);
}

// Builds the chat line for a member's envelope, both for a live notice and for the list sent at
// login. The sender's id travels in the link as text, so a cid of 42 becomes "42", which
// SuppliesLinkInfoEvent turns back into a number for its request.
void GuildData::PostSuppliesLine(const UnionMemberRedProto& red) {
  const auto supply = ConfigMgr::GetGuildSupplyCfg(red.supply_id());
  // A supply without a row still gets its line, with an empty name.
  const std::string name = supply ? supply->supplyName : std::string();
  const auto link = New<LinkInfo>();
  link->linkType = enumRichTextLinkType::Supplies;
  link->linkName = name;
  link->linkData = std::to_string(red.cid());
  const auto line = New<ChatItem>();
  line->channelType = ChannelType::Rumor;
  line->text = name;
  // The order matters to the rumor's text: the sender's name first, then the supply's.
  line->rumorParam = {red.name(), name};
  line->linkInfos = {link};
  line->rumorID = kSuppliesRumor;
  ChatMgr::Inst().SendMessageFromOther(line);
}

void GuildData::UnionNotifyMemRedRsp(const Union_NotifyMemRedRsp& notice) {
  // A notice without an envelope posts nothing.
  if (notice.has_red()) PostSuppliesLine(notice.red());
}

// The chat link of a member's envelope carries the sender's id; anything else asks for nothing.
void GuildData::SuppliesLinkInfoEvent(const Any& param) {
  const auto click = As<RichTextCallBack>(param);
  if (!click) return;
  // Text that does not parse as a number sends no request.
  if (const auto sender = ParseUInt64(click->param)) UnionRobMemRedReq(*sender);
}

// Just the return code is used; no stored supplies change and no event goes out.
void GuildData::UnionRobMemRedRsp(const Union_RobMemRedRsp& reply) { RefusedOrDone(reply.retcode()); }

// --- The login.

void GuildData::UnionSyncLoginRsp(const Union_SyncLoginRsp& notice) {
  // Filled field by field and not replaced, so whatever this notice does not carry keeps its
  // earlier value.
  if (!m_sync) m_sync = New<Union_SyncInfoRsp>();
  m_sync->set_union_duty(notice.duty());
  m_sync->set_can_use_contri(notice.can_use_contri());
  m_sync->set_history_contri(notice.history_contri());
  m_sync->set_cloud_state(notice.cloud_state());
  m_sync->set_union_icon(notice.union_icon());
  CloudFetch = notice.fetch();
  // The guild's info is present for a member. Without it the id becomes 0, which is what IsInGuild
  // takes for having no guild.
  if (notice.has_info()) {
    m_sync->set_union_id(notice.info().union_id());
    m_sync->set_union_name(notice.info().name());
    if (!m_hall) m_hall = New<Union_HallRsp>();
    m_hall->mutable_info() = notice.info();
  } else {
    m_sync->set_union_id(0);
    m_sync->set_union_name("");
  }
  // Runs when both branches have settled the guild's id and name, and before the badge and the
  // name plate are refreshed.
  StoreMembership();
  if (const auto self = GameData::playerProperty()) self->CheckGuildBadge();
  // The notice can come before the player's actor or its plate exists, so each is tested.
  if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) {
    if (const auto& plate = player->GetTopInfo()) plate->UpdateUnion();
  }
  if (notice.has_mgr()) {
    if (!m_hall) m_hall = New<Union_HallRsp>();
    m_hall->mutable_mgr() = notice.mgr();
  }
  // Reads the duty set in m_sync above, so it must follow that; the event comes after the rights
  // are rebuilt.
  InitMyJurisdiction();
  Dispatch(GuildUIEventType::ReFreshMyJurisdiction);
  if (notice.has_red()) {
    // Each envelope in the list gets a chat line of its own, with a link like that of a live
    // notice.
    for (const UnionMemberRedProto& red : notice.red().all_red()) PostSuppliesLine(red);
  }
}

}  // namespace kelm
