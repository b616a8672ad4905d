// What the server says of the player's tasks: the whole list, status changes, new and deleted tasks, the answer to a
// submit and the daily refresh of the categories; and what it answers to the task requests: accepting, giving up,
// handing in goods, the camp chest, the union refresh and the branch choice.
#include "net/Replies.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "core/Log.h"
#include "features/guild/totems/GuildTotemMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/npc/NpcLogic.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/Refusal.h"
#include "protocol/Login.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/audio/AudioMgr.h"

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

constexpr int kSoundAccepted = 580140035;
constexpr int kSoundOffer = 580140034;

// Tasks that accept by themselves fail quietly: the player did not ask.
bool AcceptsByItself(uint32_t taskId) {
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(taskId));
  return row && row->recetype == static_cast<int>(enumTask_recetype::auto_);
}

void ShowAndLog(uint32_t code) {
  Refused(code);
  Log::Info("the server refused a task: {0}", static_cast<ERetCode>(code));
}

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

ON_REPLY(LOGIC_TO_CLIENT_ACCEPTMISSION, GCAcceptMissionRsp) {
  if (reply.ret() != 0) {
    if (!AcceptsByItself(reply.dynamicid())) ShowAndLog(reply.ret());
    return;
  }
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(reply.dynamicid()));
  if (!row) return;
  TaskMgr::execEffect(row, enumTaskStatus::HasGet);
  AudioMgr::Inst().PlayAudioUI(kSoundAccepted, kSoundOffer);
}

ON_REPLY(LOGIC_TO_CLIENT_ABANDONMISSION, GCAbandonMissionRsp) {
  if (Refused(reply.ret())) return;
  if (const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(reply.dynamicid()))) {
    TaskNet::TryClosePlane(static_cast<uint32_t>(row->openplane));
    TaskNet::TryClosePlane(static_cast<uint32_t>(row->trackplane));
    TaskNet::TryClosePlane(static_cast<uint32_t>(row->complane));
  }
  TaskNet::DispatchEvent();
}

ON_REPLY(onCampBoxInfo, CGGetCampBoxRewardRsp) {
  if (Refused(reply.ret())) return;
  TaskNet::GetCampTaskListFromServer();
}

ON_REPLY(OnSubmitGoods, GCSubmitMissionGoodsRsp) { Refused(reply.ret()); }

ON_REPLY(OnFreshGuildTask, GCRefreshGuildMissionRsp) {
  if (Refused(reply.ret())) return;
  if (UIMgr::Inst().GetWinShow(WinID::NPC)) NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::UnionTask, true);
}

ON_REPLY(LOGIC_TO_CLIENT_NPC_ACCEPTMISSION, CGNpcAcceptMissionRsp) {
  if (reply.retcode() != 0 && !AcceptsByItself(reply.missionid())) ShowAndLog(reply.retcode());
  ActorMgr::Inst().UpdateWidthNPCSign();
}

ON_REPLY(LOGIC_TO_CLIENT_MISSION_SELECT, CGMissionSelRsp) {
  Refused(reply.retcode());
  ActorMgr::Inst().UpdateWidthNPCSign();
}

}  // namespace kelm::LogicNetHandle
