// What the server answers to the task requests: accepting, giving up, handing in goods, the camp chest, the union
// refresh and the branch choice.
#include "net/Replies.h"

#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "core/Log.h"
#include "features/tasks/NpcLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WinID.h"
#include "world/actors/ActorMgr.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm::LogicNetHandle {

namespace {

constexpr int kSoundAccepted = 580140035;
constexpr int kSoundOffer = 580140034;

// Tasks that accept by themselves fail quietly: the player did not ask.
bool AcceptsByItself(uint32_t taskId) {
  // A task without a row counts as one the player asked for, so its error is shown.
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(taskId));
  return row && row->recetype == static_cast<int>(enumTask_recetype::auto_);
}

// ShowSrvRtnError both shows the error and returns the value that is logged, so the call can't be
// dropped along with the log line.
void ShowAndLog(uint32_t code) { Log::Info("{0}", AlertMgr::Inst().ShowSrvRtnError(static_cast<int>(code))); }

}  // namespace

// A refusal ends here, with a message unless the task accepts by itself. On success the accept
// effects of the row run and the sound plays; without a row there is neither.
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
  // A task can name up to three planes. TryClosePlane ignores 0 and any plane the player isn't in,
  // so the columns can be passed without checks. With the player in plane 7 and columns 0, 7 and
  // 9, only the second call sends a request.
  if (const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(reply.dynamicid()))) {
    TaskNet::TryClosePlane(static_cast<uint32_t>(row->openplane));
    TaskNet::TryClosePlane(static_cast<uint32_t>(row->trackplane));
    TaskNet::TryClosePlane(static_cast<uint32_t>(row->complane));
  }
  // Sent even when the task has no row, so listeners still learn that a task was given up.
  TaskNet::DispatchEvent();
}

ON_REPLY(onCampBoxInfo, CGGetCampBoxRewardRsp) {
  if (Refused(reply.ret())) return;
  // Opening the chest changes the camp data, so the list is asked for again rather than patched
  // here.
  TaskNet::GetCampTaskListFromServer();
}

// The result of Refused is dropped because nothing follows on success.
ON_REPLY(OnSubmitGoods, GCSubmitMissionGoodsRsp) { Refused(reply.ret()); }

ON_REPLY(OnFreshGuildTask, GCRefreshGuildMissionRsp) {
  if (Refused(reply.ret())) return;
  // The union dialogue is switched only while the NPC window is open; otherwise this reply changes
  // nothing on screen.
  if (UIMgr::Inst().GetWinShow(WinID::NPC)) NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::UnionTask, true);
}

ON_REPLY(LOGIC_TO_CLIENT_NPC_ACCEPTMISSION, CGNpcAcceptMissionRsp) {
  if (reply.retcode() != 0 && !AcceptsByItself(reply.missionid())) ShowAndLog(reply.retcode());
  // Runs after a refusal too, so the signs over the NPCs are brought up to date whichever way the
  // request went.
  ActorMgr::Inst().UpdateWidthNPCSign();
}

ON_REPLY(LOGIC_TO_CLIENT_MISSION_SELECT, CGMissionSelRsp) {
  Refused(reply.retcode());
  ActorMgr::Inst().UpdateWidthNPCSign();
}

}  // namespace kelm::LogicNetHandle
