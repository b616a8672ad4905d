/*
 * Turns task actions into requests for the logic server, all of them leaving through Send. Several
 * methods also pass an id to id2Server, and id2Server0 takes that mark away again. Checks that can
 * be made on the client, such as bag space, task status or the player's area, come before the
 * request is built, so a failed check sends nothing. Planes take two steps when the player is
 * elsewhere: OpenPlane starts a walk and stores toPlaneId, and movePlaneAction calls OpenPlane
 * again with it. The state is static, so all callers share one mark and one pending plane.
 */
#include "features/tasks/TaskNet.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Plane.h"
#include "config/tables/Tasktype.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/activities/ChoiceData.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/tasks/TaskAutoLogic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Character.h"
#include "protocol/Missions.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

void Send(const auto& request) { GameNetWork::Inst().SendDataToLogicServer(request); }

// Ids are int on the client and unsigned in the messages. A negative id would wrap round, so -1
// would go out as 4294967295.
uint32_t Unsigned(int id) { return static_cast<uint32_t>(id); }

}  // namespace

void TaskNet::id2Server(int id) {
  if (id == static_cast<int>(PlayerAction::state_task().nowId())) _id2Server = id;
}

void TaskNet::id2Server0(int id) {
  // An id that is neither -1 nor the marked one is ignored, so a late clear for task 12 can't
  // remove the mark of task 15.
  if (id == -1 || id == _id2Server) _id2Server = 0;
}

void TaskNet::GetAllTask() { Send(CGQueryMissionListReq()); }

void TaskNet::TryGiveUp(int dynamicId) {
  CGAbandonMissionReq request;
  request.set_dynamicid(Unsigned(dynamicId));
  Send(request);
  id2Server(dynamicId);
}

void TaskNet::TrySubmit(int dynamicId, int index) {
  // Without room for the rewards nothing is sent. The run of the task and the tracker's selection
  // are ended instead, so the automatic run doesn't go on with a submission that can't happen.
  if (!TaskTypeInfo::canSubmitWithBag(dynamicId, true)) {
    PlayerAction::tryStoptask(dynamicId);
    MainTrackerMgr::clearSelectData(true);
    return;
  }
  CGSubmitMissionReq request;
  request.set_dynamicid(Unsigned(dynamicId));
  request.set_index(Unsigned(index));
  Send(request);
  id2Server(dynamicId);
}

void TaskNet::TryNPC(int dynamicId, uint64_t npcId, int type) {
  CGTalkWithNpcReq request;
  request.set_dynamicid(Unsigned(dynamicId));
  request.set_npcId(npcId);
  request.set_type(Unsigned(type));
  // The position is sent along only when there is a player; otherwise the field stays unset.
  if (const Ref<Player> player = GameData::player()) {
    request.mutable_pos() = ActorStatic::ToVector3PB(player->GetPosition());
  }
  Send(request);
  id2Server(dynamicId);
}

void TaskNet::GetCampTaskListFromServer() { Send(CGGetCampMissionInfoReq()); }

void TaskNet::SubmitDiceCampTask(bool isNormal, int taskId) {
  CGDiceCampMissionReq request;
  request.set_isNormal(isNormal);
  request.set_dynamicid(Unsigned(taskId));
  Send(request);
}

void TaskNet::GetCampBox() { Send(CGGetCampBoxRewardReq()); }

void TaskNet::RefreshUnionTask() { Send(CGRefreshGuildMissionReq()); }

void TaskNet::RequestSubmitGoods(int index, int number, int taskId) {
  id2Server(taskId);
  CGSubmitMissionGoodsReq request;
  SubmitMissionInfo info;
  info.set_index(Unsigned(index));
  info.set_goodsNum(Unsigned(number));
  request.infoList().Add(info);
  request.set_dynamicid(Unsigned(taskId));
  Send(request);
}

void TaskNet::TryGetDynamic(int category, int taskId, int npcId, int rewardType) {
  CGNpcAcceptMissionReq request;
  request.set_npcid(Unsigned(npcId));
  request.set_missionid(Unsigned(taskId));
  request.set_missiontype(category);
  // A reward type of 0 means none was chosen, and the field is then left out of the message.
  if (rewardType != 0) request.set_daily_reward_type(rewardType);
  Send(request);
  id2Server(category);
}

void TaskNet::TryGet(const Ptr<TaskItemData>& task) {
  // Relies on the order of enumTaskStatus: HasGet and every status after it count as already
  // accepted, so a status added to the enum must be placed with this comparison in mind.
  if (!task || static_cast<int>(task->status()) >= static_cast<int>(enumTaskStatus::HasGet)) return;
  // A task without a config row, or whose row names no NPC, is requested with NPC 0.
  const int npc = task->config ? task->config->recenpc : 0;
  TryGetDynamic(task->taskType(), task->dynamicId, npc, 0);
}

bool TaskNet::SendTaskAnswer(const Ptr<ChoiceDataItem>& choice) {
  GuildActivity& guild = GuildActivity::Instance();
  // The NPC now in dialogue decides the route. If the guild activity is running on it, the answer
  // goes there as an index only; otherwise the question id and the index go out as a mission
  // answer.
  if (guild.GetNpcState(NpcLogic::Inst().actorId())) {
    guild.ActivityStartAnswer(choice->index);
    return true;
  }
  CGMissionAnswerReq request;
  request.set_questionId(Unsigned(choice->dataid));
  request.answerIds().Add(Unsigned(choice->index));
  Send(request);
  return true;
}

bool TaskNet::SendTaskSelect(const Ptr<ChoiceDataItem>& choice) {
  // The task hangs on the parent of the choice. With no parent, or a parent whose data is not a
  // task, there is no id to send, so the choice is logged and refused.
  const Ptr<TaskItemData> task = choice->parent ? As<TaskItemData>(choice->parent->data) : nullptr;
  if (!task) {
    Log::Error("A task choice with no task: {0}", choice->parent ? choice->parent->name : std::string());
    return false;
  }
  CGMissionSelReq request;
  request.set_dynamicid(Unsigned(task->dynamicId));
  request.set_sel_id(choice->dataid);
  Send(request);
  id2Server(task->dynamicId);
  return true;
}

void TaskNet::TryGiveUpTips(const Ptr<TaskItemData>& task, Delegate<void(int)> confirm) {
  if (!task) return;
  // An empty delegate is replaced here, so the calls below can use confirm without testing it
  // again.
  if (!confirm) confirm = [](int id) { TryGiveUp(id); };
  const int dynamicId = task->dynamicId;
  std::string text;
  // A failed task gets no text and so is given up without a question. Otherwise the message comes
  // from the progress data's type row, or from the row of the task's type when the progress data
  // has none.
  if (task->status() != enumTaskStatus::Fail) {
    if (task->progressData && task->progressData->tasktypeConfig) {
      text = task->progressData->tasktypeConfig->giveupMsg;
    } else if (const auto type = ConfigMgr::GetTasktypeTasktypeCfg(task->taskType())) {
      text = type->giveupMsg;
    }
  }
  if (text.empty()) return confirm(dynamicId);
  const std::string name = task->config ? task->config->name : std::string();
  // The answer arrives later, so the callback holds copies of the delegate and the id and doesn't
  // depend on the task object. Only the first {0} is replaced: "Drop {0}?" with the name "Patrol"
  // asks "Drop Patrol?".
  AlertMgr::Inst().Show(AlertReturnType::OK, AlertReturnType::CANCEL, "", ReplaceFirst(text, "{0}", name),
                        [confirm, dynamicId](AlertReturnType answer) {
                          if (answer == AlertReturnType::OK) confirm(dynamicId);
                        });
}

void TaskNet::ShowItemTracker(int itemId, int) {
  if (noTips) return;
  // Shutting the gate before the tip opens makes a second call return at once, until other code
  // sets noTips to false.
  noTips = true;
  TipsMgr::Inst().ShowTipsByTaskTracker(itemId, BagMgr::Inst().NewBagItemFromId(itemId, 0, ItemBindType::OutBind));
  PlayerAction::Stop_task(false, false);
}

void TaskNet::DispatchEvent() { GameEvent::Inst().DispatchEvent(enumGameEvent::Task_Update); }

void TaskNet::showEffect(int) {}

bool TaskNet::TryClosePlane(uint32_t planeId) {
  if (planeId == 0 || planeId != GameData::playerProperty()->plane_id) return false;
  // Plane 0 stands for no plane, so OpenPlane skips the row and area checks and sends the request
  // straight away.
  OpenPlane(0, 0);
  return true;
}

// False covers several outcomes: already in that plane, no row, no route, or the request sent at
// once. Callers can read only true, the started walk, as a distinct result.
bool TaskNet::OpenPlane(uint32_t planeId, int duplicateMsgId) {
  const auto& property = *GameData::playerProperty();
  if (static_cast<uint64_t>(planeId) == property.plane_id) return false;
  if (planeId != 0) {
    const auto plane = ConfigMgr::GetPlanePlaneCfg(static_cast<int>(planeId));
    if (!plane) {
      Log::Info("No plane row {0}", planeId);
      return false;
    }
    // An areaid of 0 means the plane can be opened from anywhere. Otherwise a player outside the
    // area is sent walking, and toPlaneId is stored only once the route has started.
    if (plane->areaid != 0 && !GameData::isInArea(plane->areaid)) {
      if (!MapFindCross::Inst().StartArea(plane->areaid, MapFindCross::kWalk, duplicateMsgId)) return false;
      toPlaneId = planeId;
      return true;
    }
  }
  OpenPlaneReq request;
  request.set_playerID(GameData::player() ? GameData::player()->GetActorId() : 0);
  request.set_planeConfigID(planeId);
  Send(request);
  // The request is out, so the pending plane is cleared; otherwise the end of a later route would
  // open it again.
  toPlaneId = 0;
  return false;
}

void TaskNet::movePlaneAction() {
  // Goes through all checks again. A player who is still outside the area starts another walk
  // instead of opening the plane from afar.
  if (toPlaneId != 0) OpenPlane(toPlaneId, 0);
}

}  // namespace kelm
