// Answers what the NPC dialogue sends beside the task requests: the answer to an NPC's question, and the branch chosen
// in a choice task. A right answer counts for the question's conditions; a choice ends its task and starts the task
// that the choice leads to.
#include "config/ConfigMgr.h"
#include "config/tables/Answer.h"
#include "config/tables/Choice.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

constexpr int kAnswerCondition = 701;

}  // namespace

ANSWER(CGMissionAnswerReq) {
  const auto row = ConfigMgr::GetAnswerAnswerCfg(static_cast<int>(request.questionId()));
  const uint32_t right = row && !row->corectAnswer.IsEmpty() ? static_cast<uint32_t>(row->corectAnswer[0]) : 0;
  GCMissionAnswerRsp reply;
  reply.set_questionId(request.questionId());
  reply.answerIds() = request.answerIds();
  if (right != 0) reply.rightIds().Add(right);
  client.Send(reply);
  if (right == 0 || !request.answerIds().Contains(right)) return;
  SandboxTasks::Of(server).Playing(server).Advance(
      server,
      [&](const CItemInfo& condition) {
        return condition.type() == kAnswerCondition && condition.id() == request.questionId();
      },
      1);
}

ANSWER(CGMissionSelReq) {
  SandboxTasks::Role& tasks = SandboxTasks::Of(server).Playing(server);
  const auto choice = ConfigMgr::GetChoiceChoiceCfg(request.sel_id());
  if (!tasks.Find(request.dynamicid()) || !choice) {
    CGMissionSelRsp refusal;
    refusal.set_retcode(static_cast<int>(ERetCode::RET_MISSION_NOT_EXIST));
    client.Send(refusal);
    return;
  }
  client.Send(CGMissionSelRsp());
  tasks.Remove(server, request.dynamicid());
  tasks.Accept(server, static_cast<uint32_t>(choice->nexttask));
}

}  // namespace kelm
