// What the server says of the camp war. The manager judges the enter and leave results itself.
#include "net/Replies.h"
#include "features/activities/ActivityMgr.h"
#include "protocol/Camp.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnActivityCampWarInfo, CampWarInfoRsp) { ActivityMgr::Inst().ResponseCampWarInfo(reply); }

ON_REPLY(OnActivityCampWarNotify, CampWarTotalScoreRefresh) { ActivityMgr::Inst().CampWarNotify(reply); }

ON_REPLY(OnActivityCampWarEnter, CampWarEnterRsp) { ActivityMgr::Inst().ResponseCampWar(reply); }

ON_REPLY(OnActivityCampWarLeave, CampWarLeaveRsp) { ActivityMgr::Inst().ResponseLeaveCampWar(reply); }

ON_REPLY(OnActivityCampWarFinishNotify, CampWarFinishNotify) { ActivityMgr::Inst().CampWarFinishNotify(reply); }

ON_REPLY(OnActivityCampWarContinuousNotify, CampWarContinuousKiLL) {
  ActivityMgr::Inst().CampWarContinuousNotify(reply);
}

}  // namespace kelm::LogicNetHandle
