// What the server says of the player's tasks: the whole list, status changes, new and deleted tasks, the answer to a
// submit, and the daily refresh of the categories.
#include "net/Replies.h"

#include "config/quests/TaskConfigTable.h"
#include "features/guild/GuildTotemMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Login.h"
#include "protocol/Missions.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm::LogicNetHandle {

namespace {

constexpr int kGuildTotemRefresh = 3;

// After any change of the accepted tasks: the windows, the NPC signs, and the names and signs of what tasks want.
void AfterRecords() {
  TaskNet::DispatchEvent();
  ActorMgr::Inst().UpdateWidthNPCSign();
  ThingsResourceMgr::Inst().ReFreshThingsNameByTask();
  ActorMgr::Inst().UpdateMonsterThingTaskSign();
}

void ApplyRecords(const List<ProtoBuf::CMissionTrack>& records) {
  for (const ProtoBuf::CMissionTrack& record : records) TaskMgr::Inst().pbExec(record);
  AfterRecords();
}

// The list replaces every task, so the old ones go before the body is read: a list that cannot be read leaves none.
void OnMissionList(std::string_view body, NetSession&) {
  TaskMgr::Inst().Clear();
  TaskMgr::Inst().ApplyList(Decode<ProtoBuf::GCQueryMissionListRsp>(body));
}
const bool kRegistersOnMissionList =
    NetPackHandleRegist::Declare(ServerToClientCmd::LOGIC_TO_CLIENT_QUERY_MiSSIONLIST, &OnMissionList);

// The signs and the windows hear of a deletion even when its body cannot be read.
void OnMissionsDeleted(std::string_view body, NetSession&) {
  const auto refresh = [] {
    ActorMgr::Inst().UpdateWidthNPCSign();
    TaskNet::DispatchEvent();
  };
  ProtoBuf::GCDeleteMissionNotify reply;
  try {
    reply = Decode<ProtoBuf::GCDeleteMissionNotify>(body);
  } catch (...) {
    refresh();
    throw;
  }
  MainTipsMgr::Inst().CloseAll();
  for (uint32_t dynamicId : reply.dynamicid()) TaskMgr::pbRem(static_cast<int>(dynamicId));
  ActorMgr::Inst().UpdateNPCactionMenu();
  refresh();
}
const bool kRegistersOnMissionsDeleted =
    NetPackHandleRegist::Declare(ServerToClientCmd::LOGIC_TO_CLIENT_GCDELETEMISSIONNOTIFY, &OnMissionsDeleted);

}  // namespace

ON_REPLY(LOGIC_TO_CLIENT_UPDATEMISSIONSTATUSNOTIFY, GCUpdateMissionStatusNotify) { ApplyRecords(reply.updateList()); }

ON_REPLY(LOGIC_TO_CLIENT_RECEIVEMISSIONNOTIFY, GCReceiveMissionNotify) { ApplyRecords(reply.receiveList()); }

// The client works out what it can offer by itself.
ON_REPLY(LOGIC_TO_CLIENT_UPDATEACCEPTABLELISTNOTIFY, GCUpdateAcceptableListNotify) {}

ON_REPLY(LOGIC_TO_CLIENT_SUBMITMISSION, GCSubmitMissionRsp) {
  if (Refused(reply.ret())) return;
  TaskMgr::Inst().TaskSubmitCallBack(reply);
  TaskMgr::execEffect(ConfigMgr::Inst().Task.GetData(static_cast<int>(reply.dynamicid())), enumTaskStatus::Submit);
}

ON_REPLY(OnDataFreshNotify, NotifyDataFresh) {
  TaskMgr::Inst().dynamic.DataFresh(reply.fresh_type());
  if (reply.fresh_type() == kGuildTotemRefresh) GuildTotemMgr::Inst().ResetData();
}

}  // namespace kelm::LogicNetHandle
