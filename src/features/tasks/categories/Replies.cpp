// What the server says about the bounty board, the daily adventure's rewards and a paid skip.
#include "net/Replies.h"

#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/windows/TaskUIMgr.h"
#include "features/tasks/windows/TaskUI_102_UIMgr.h"
#include "protocol/Missions.h"
#include "ui/framework/UIMgr.h"

namespace kelm::LogicNetHandle {

namespace {

constexpr int kAttributeReward = 2;

// Turns one half of the reply, the advanced or the normal one, into reward entries in the order
// sent. A half that the reply does not carry gives an empty list, not null.
List<Ptr<TaskComplex>> Rewards(const ProtoBuf::CGMissionDailyInfoRsp& reply, bool advanced) {
  List<Ptr<TaskComplex>> rewards;
  if (advanced ? !reply.has_advance() : !reply.has_normal()) return rewards;
  for (const ProtoBuf::MissionAttrProto& attr : (advanced ? reply.advance() : reply.normal()).attr()) {
    const auto reward = New<TaskComplex>();
    reward->type_0 = kAttributeReward;
    reward->id_1 = attr.attrid();
    reward->finValue_2 = attr.attrval();
    rewards.Add(reward);
  }
  return rewards;
}

}  // namespace

ON_REPLY(onGetBountyMissionInfo, GCGetBountyMissionInfoRsp) {
  // Cleared before the refusal check, so that a refused request does not leave the flag set.
  TaskUI_102_UIMgr::sendRefreshMessage = false;
  if (Refused(reply.retcode())) return;
  TaskDynamic::getBountyTaskList(reply);
}

ON_REPLY(OnGetDailyTaskReward, CGMissionDailyInfoRsp) {
  const auto param = New<AdventureTaskWinParam>();
  param->normalRewards = Rewards(reply, false);
  param->advanceRewards = Rewards(reply, true);
  // If the window is already showing, the rewards built above are dropped and it keeps what it
  // has.
  if (!UIMgr::Inst().GetWinShow(WinID::TaskUI_109)) UIMgr::Inst().Open(WinID::TaskUI_109, param, true);
}

ON_REPLY(OnMissionRechargeSkip, CGMissionRechargeSkipRsp) {
  if (Refused(reply.retcode())) return;
  // The kind is not taken from the reply but from lastSkipDynamicTaskType, which must therefore
  // still name the kind the skip was requested for.
  const auto category =
      TaskMgr::Inst().dynamic.getDynamicType(static_cast<enumTaskDynamic>(TaskDynamicByType::lastSkipDynamicTaskType));
  if (category) ++category->skipCompleteTimes;
}

}  // namespace kelm::LogicNetHandle
