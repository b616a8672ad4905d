// Answers the task list, taking a task, handing one in and giving one up. Kills count through SandboxCombat; the
// other kinds of step report themselves through the scripts of their own files.
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Functionunlock.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "protocol/Missions.h"
#include "protocol/Records.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxProgress.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kComplete = 3;
constexpr int kItemReward = 1;
constexpr int kValueReward = 2;  // its id is the attribute that it raises
constexpr int kProfessionItemReward = 3;

SandboxTasks::Role& Tasks(SandboxServer& server) { return SandboxTasks::Of(server).Playing(server); }

void Answer(SandboxPeer& client, const CGNpcAcceptMissionReq& request, ERetCode code) {
  CGNpcAcceptMissionRsp reply;
  reply.set_retcode(static_cast<uint32_t>(code));
  reply.set_npcid(request.npcid());
  reply.set_missiontype(request.missiontype());
  reply.set_missionid(request.missionid());
  reply.set_daily_reward_type(request.daily_reward_type());
  client.Send(reply);
}

// Experience as a kill's would come, with its levels; a purse or a score is raised as it stands.
void Raise(SandboxServer& server, PlayerAttr attribute, uint32_t amount) {
  if (amount == 0) return;
  if (attribute == PlayerAttr::P_EXP) return SandboxProgress::GainExperience(server, amount);
  SandboxWorld& world = SandboxWorld::Of(server);
  const uint64_t raised = uint64_t{world.PlayerAttribute(attribute)} + amount;
  world.SetPlayerAttribute(attribute, static_cast<uint32_t>(std::min<uint64_t>(raised, UINT32_MAX)));
}

// The row's rewards, and the optional one at that place of its cell: items, and values such as experience and coin.
void Reward(SandboxServer& server, const TaskDataConfig& row, uint32_t index) {
  const int profession = static_cast<int>(SandboxWorld::Of(server).PlayerAttribute(PlayerAttr::P_PROF));
  List<Ptr<TaskComplex>> rewards = TaskDataConfig::Conditions(row.subaward, row.id);
  for (const Ptr<TaskComplex>& optional : TaskDataConfig::Conditions(row.subawardrand, row.id)) {
    if (std::cmp_equal(optional->index, index)) rewards.Add(optional);
  }
  for (const Ptr<TaskComplex>& reward : rewards) {
    if (reward->type_0 == kValueReward) {
      Raise(server, static_cast<PlayerAttr>(reward->id_1), static_cast<uint32_t>(std::max(reward->finValue_2, 0)));
      continue;
    }
    const bool forAll = reward->type_0 == kItemReward;
    const bool forMe =
        reward->type_0 == kProfessionItemReward && (reward->param3_5 == 0 || reward->param3_5 == profession);
    if (!forAll && !forMe) continue;
    ItemProtoInfo item;
    item.set_item_id(static_cast<uint32_t>(reward->id_1));
    item.set_item_num(std::max(reward->finValue_2, 1));
    SandboxBag::Of(server).Gain(server, item);
  }
}

// The functions whose unlock row names this task open with its hand-in, and stay open for the role.
void OpenWhatWaitedFor(SandboxServer& server, uint32_t missionId) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  if (!role) return;
  List<FunctionUnlockData>& unlocked = role->info.mutable_unlockInfo().unlockInfo();
  for (const auto& function : ConfigMgr::Inst().FunctionunlockFunctionUnlock.configs()) {
    const auto id = static_cast<uint32_t>(function->functionId);
    if (ParseInt(Trim(function->taskid)) != static_cast<int>(missionId) ||
        unlocked.Exists([&](const FunctionUnlockData& data) { return data.functionId() == id; })) {
      continue;
    }
    FunctionUnlockNotify notice;
    notice.mutable_data().set_functionId(id);
    notice.mutable_data().set_isUnlock(true);
    unlocked.Add(notice.data());
    if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(FunctionUnlockNotify::kReply, notice);
  }
}

ANSWER(CGQueryMissionListReq) { client.Send(Tasks(server).List()); }

ANSWER(CGNpcAcceptMissionReq) {
  SandboxTasks::Role& tasks = Tasks(server);
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(request.missionid()));
  if (row) {
    Answer(client, request, ERetCode::RET_SUCCESS);
    // A client that lost its list asks again for what it holds: it hears the record once more.
    if (const CMissionTrack* held = tasks.Find(request.missionid())) {
      GCReceiveMissionNotify notify;
      notify.receiveList().Add(*held);
      return client.Send(notify);
    }
    tasks.Accept(server, request.missionid());
    return;
  }
  const auto& categories = SandboxTasks::Categories();
  const auto category = categories.find(request.missiontype());
  if (category == categories.end()) return Answer(client, request, ERetCode::RET_MISSION_NOT_EXIST);
  std::optional<CMissionTrack> record = category->second(server, tasks, request);
  if (!record) return Answer(client, request, ERetCode::RET_MISSION_CAN_NOT_ACCEPT);
  Answer(client, request, ERetCode::RET_SUCCESS);
  tasks.Take(server, *record, request.missiontype());
}

ANSWER(CGSubmitMissionReq) {
  SandboxTasks::Role& tasks = Tasks(server);
  GCSubmitMissionRsp reply;
  reply.set_dynamicid(request.dynamicid());
  const CMissionTrack* record = tasks.Find(request.dynamicid());
  if (!record || record->status() != kComplete) {
    reply.set_ret(
        static_cast<uint32_t>(record ? ERetCode::RET_MISSION_STATE_NOT_MATCH : ERetCode::RET_MISSION_NOT_EXIST));
    return client.Send(reply);
  }
  const uint32_t missionId = record->missionId();
  reply.set_ret(0);
  client.Send(reply);
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(missionId));
  if (const auto category = tasks.categoryOf.find(request.dynamicid()); category != tasks.categoryOf.end()) {
    ++tasks.counters[category->second].count;
  }
  tasks.Remove(server, request.dynamicid());
  if (!row) return;
  Reward(server, *row, request.index());
  OpenWhatWaitedFor(server, missionId);
  if (row->nexttask > 0) tasks.Accept(server, static_cast<uint32_t>(row->nexttask));
}

ANSWER(CGAbandonMissionReq) {
  SandboxTasks::Role& tasks = Tasks(server);
  GCAbandonMissionRsp reply;
  reply.set_dynamicid(request.dynamicid());
  const CMissionTrack* record = tasks.Find(request.dynamicid());
  if (!record) {
    reply.set_ret(static_cast<uint32_t>(ERetCode::RET_MISSION_NOT_EXIST));
    return client.Send(reply);
  }
  const auto row = ConfigMgr::Inst().Task.GetData(static_cast<int>(record->missionId()));
  const auto chapter = row ? ConfigMgr::Inst().Task.taskChapter.GetData(row->chapter) : nullptr;
  reply.set_ret(0);
  client.Send(reply);
  tasks.Remove(server, request.dynamicid());
  // A chapter that is not kept once begun is offered again.
  if (!chapter || chapter->savetype != 0) return;
  const bool stillHeld = std::ranges::any_of(tasks.accepted, [&](const auto& held) {
    const auto other = ConfigMgr::Inst().Task.GetData(static_cast<int>(held.second.missionId()));
    return other && other->chapter == chapter->id;
  });
  if (!stillHeld) tasks.chapters.erase(static_cast<uint32_t>(chapter->id));
}

}  // namespace
}  // namespace kelm
