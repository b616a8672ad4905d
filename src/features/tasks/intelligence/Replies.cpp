// What the server says of the camps' timed activities: the urgent intelligence taken or re-rolled, its rewards and
// hand-ins, and the overthrow task handed out.
#include "net/Replies.h"

#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "protocol/GuildWar.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"

namespace kelm::LogicNetHandle {

namespace {

constexpr int kIntelligenceTaskType = 6;
constexpr int kIntelligenceShowType = 110;
constexpr int kOverthrowTaskType = 7;
constexpr int kOverthrowShowType = 111;
// Arrives in the quality field in place of a quality.
constexpr int kTakenAlready = -1;

Ptr<TaskDynamic_110_qingbao> Intelligence() {
  return TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
}

// Goes on with a held task of that type and show type; if none is held, nothing happens.
void RunHeld(int taskType, int showType) {
  if (const auto task = TaskMgr::Inst().dynamic.GetTaskByType(taskType, showType)) task->DoTracker(-1);
}

// Unless it is shown already, or the NPC's dialogue is on top.
void OpenWindow() {
  if (UIMgr::Inst().GetWinShow(WinID::EmergencyInformation) || UIStack::Inst().IsOnTop(WinID::NPC)) return;
  UIMgr::Inst().Open(WinID::EmergencyInformation);
}

}  // namespace

ON_REPLY(OnGetUrgentintelligenceRsp, GetIntellRsp) {
  if (Refused(reply.retCode())) return;
  // Tested before anything is stored, so that the marker does not end up as the present quality,
  // from which the window works out an item id.
  if (reply.intellQuality() == kTakenAlready) return RunHeld(kIntelligenceTaskType, kIntelligenceShowType);
  const auto intelligence = Intelligence();
  if (!intelligence) return;
  // Set before the window opens, because UpdateUI reads the flag while drawing and then clears it.
  intelligence->needFreshEffect = true;
  intelligence->curQuality = reply.intellQuality();
  OpenWindow();
}

ON_REPLY(OnGetUrgentintelligenceRewardRsp, GetIntellRewardInfoRsp) {
  if (Refused(reply.retCode())) return;
  const auto intelligence = Intelligence();
  if (!intelligence) return;
  intelligence->curQuality = reply.curQuality();
  // The hand-ins done and their limit: the window shows the difference, and its checks block both
  // buttons once the two are equal.
  intelligence->current = reply.curSubmitTimes();
  intelligence->max = reply.maxSubmitTimes();
  // Here the server says whether the quality is newly rolled, so a plain query does not play the
  // effect.
  intelligence->needFreshEffect = reply.isNewRandQuality();
  // The pool too is stored before OpenWindow, since opening draws the window from the stored
  // values.
  intelligence->pbPool(reply.rewards());
  OpenWindow();
}

ON_REPLY(OnGetAtiTaskRsp, ReceiveAtiMissionRsp) {
  if (Refused(reply.retCode())) return;
  // Nothing is stored for the overthrow task; the held task is simply set going.
  RunHeld(kOverthrowTaskType, kOverthrowShowType);
}

}  // namespace kelm::LogicNetHandle
