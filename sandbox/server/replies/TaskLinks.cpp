// Answers what the links and the world extras of tasks ask: the trade road's stage, kept per role, and the chance
// encounters, which begin when the player enters an area that an encounter row names.
#include <map>

#include "config/ConfigMgr.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "engine/scene/Clock.h"
#include "protocol/Missions.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr uint32_t kRunbusinessType = 7;  // the only stage that the client keeps on the server
constexpr int kAreaEntry = 1;
constexpr uint32_t kTakeUp = 1;  // the answer that accepts an encounter; 2 turns it down

struct LinkRole {
  std::map<uint32_t, uint32_t> stages;  // by operate-limit type
  uint32_t adventure = 0;               // the encounter row that runs, or 0
  int32_t adventureTime = 0;            // Unix seconds at its start
};

struct TaskLinks {
  std::map<uint64_t, LinkRole> roles;  // by role id
};

// A test may drive the world with no role in it; what it asks is then nobody's.
LinkRole& Playing(SandboxServer& server) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  return server.State<TaskLinks>().roles[playing ? playing->info.playerId() : 0];
}

// The encounter that entering the area begins.
Row<TaskEncounterConfig> EncounterOf(uint32_t area) {
  for (const auto& row : ConfigMgr::Inst().Task.encounter.configs()) {
    if (row->m_action->type_0 == kAreaEntry && row->m_action->id_1 == static_cast<int>(area)) return row;
  }
  return nullptr;
}

ANSWER(CGOperateLimitStageInfoReq) {
  CGOperateLimitStageInfoRsp reply;
  for (const auto& [type, stage] : Playing(server).stages) {
    OperateLimitStageInfo info;
    info.set_type(type);
    info.set_stage(stage);
    reply.stageInfo().Add(info);
  }
  client.Send(reply);
}

ANSWER(CGSetOperateLimitStageReq) {
  if (request.type() == kRunbusinessType) Playing(server).stages[kRunbusinessType] = request.val();
}

ANSWER(CGOperateLimitActionReq) {
  if (request.action_type() != kAreaEntry) return;
  LinkRole& role = Playing(server);
  if (role.adventure != 0) return;
  const auto row = EncounterOf(request.action_val());
  if (!row) return;
  role.adventure = static_cast<uint32_t>(row->id);
  role.adventureTime = static_cast<int32_t>(Clock::UtcNow().UnixSeconds());
  Adventure_UpdateRsp reply;
  reply.mutable_update().set_adventure_id(role.adventure);
  reply.mutable_update().set_adventure_time(role.adventureTime);
  client.Send(reply);
}

ANSWER(Adventure_AcceptReq) {
  LinkRole& role = Playing(server);
  Adventure_AcceptRsp reply;
  reply.set_type(request.type());
  if (role.adventure == 0 || request.adventure_id() != role.adventure) {
    reply.set_retcode(1);
    client.Send(reply);
    return;
  }
  const uint32_t adventure = role.adventure;
  role.adventure = 0;
  role.adventureTime = 0;
  reply.set_retcode(0);
  client.Send(reply);
  // Taking it up gives the first task of the chapter that the encounter offers.
  if (request.type() != kTakeUp) return;
  const auto row = ConfigMgr::Inst().Task.encounter.GetData(static_cast<int>(adventure));
  const auto chapter = row ? ConfigMgr::Inst().Task.taskChapter.GetData(row->chapter) : nullptr;
  if (chapter && chapter->begin > 0) {
    SandboxTasks::Of(server).Playing(server).Accept(server, static_cast<uint32_t>(chapter->begin));
  }
}

// The adventure that runs is told at every entry.
AFTER(CGOperateLimitStageInfoReq) {
  const LinkRole& role = Playing(server);
  Adventure_InfoRsp reply;
  reply.mutable_info().set_adventure_id(role.adventure);
  reply.mutable_info().set_adventure_time(role.adventureTime);
  client.Send(reply);
}

}  // namespace
}  // namespace kelm

namespace kelm {
namespace {

KEEP_RECORD(LinkRole, &LinkRole::stages, &LinkRole::adventure, &LinkRole::adventureTime)
KEEP_WORLD_STATE(TaskLinks, &TaskLinks::roles)

}  // namespace
}  // namespace kelm
