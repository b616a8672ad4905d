// What the server says of the activities: their states, entering and leaving, the day's activity points, the hunt,
// the world boss, the camp war, the quizzes and the seven-day goals. The managers judge the camp war's enter and leave
// results, and the seven-day claims, themselves.
#include "net/Replies.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/GeneralActivityMgr.h"
#include "features/activities/SevenDaysActivityMgr.h"
#include "features/activities/quiz/DailyQuestionMgr.h"
#include "features/activities/quiz/WorldQuestionMgr.h"
#include "protocol/Activities.h"
#include "protocol/Camp.h"
#include "protocol/Instances.h"
#include "protocol/Welfare.h"

namespace kelm::LogicNetHandle {

// States sent at login take a separate path, ActivityFirstNotify, and do not pass through here.
ON_REPLY(OnActivityNotifyState, NotifyActivityState) { ActivityMgr::Inst().ActivityNotify(reply, false); }

ON_REPLY(OnActivityLoginNotifyState, ActivityLoginNotify) { ActivityMgr::Inst().ActivityFirstNotify(reply); }

ON_REPLY(OnActivityInfo, Activity_InfoRsp) { ActivityMgr::Inst().ResponseActivityInfo(reply); }

ON_REPLY(OnActivityEnter, EnterActivityRsp) {
  // A refused entry stops here, so this handler passes on only accepted ones.
  if (Refused(reply.ret())) return;
  ActivityMgr::Inst().ResponseEnterActivity(reply);
}

ON_REPLY(OnActivityLeave, LeaveActivityRsp) {
  // After a refusal the manager is not told, and whatever it holds about the activity stays as it
  // was.
  if (Refused(reply.ret())) return;
  ActivityMgr::Inst().ResponseLeaveActivity(reply);
}

ON_REPLY(OnDuplicateUpdateExploit, Duplicate_UpdateExploitRsp) { ActivityMgr::Inst().UpdateExploitNotify(reply); }

ON_REPLY(OnDuplicateNotifyCampNum, Duplicate_NotifyCampNumRsp) { ActivityMgr::Inst().CampNumNotify(reply); }

// The full state: it replaces the stored progress list, the points and the reward bits together.
ON_REPLY(OnHuoYueDuInfo, GCHuoYueDuInfoRsp) { GeneralActivityMgr::Inst().ActivityInfoRetn(reply); }

// A partial update: entries are merged by row and the points overwritten, while the reward bits
// stay as the last full reply or claim left them.
ON_REPLY(OnHuoYueDuUpdate, HuoYueDuUpdateNotify) { GeneralActivityMgr::Inst().ActivityInfoNotify(reply); }

// Merged by activity id; a notice without its info part is dropped by the manager.
ON_REPLY(OnHuoYueDuClose, ForwardFinishAct) { GeneralActivityMgr::Inst().ActivityFinishNotify(reply); }

ON_REPLY(OnHuoYueDuReward, GCHuoYueDuRewardRsp) {
  // The result has to be judged here, because ActivityRewardRsp does not read the reply and marks
  // the last requested box as received whatever it says.
  if (RefusedWithMessage(reply.ret())) return;
  GeneralActivityMgr::Inst().ActivityRewardRsp(reply);
}

ON_REPLY(OnActivityKillingInfo, ActivitySonOfKillingInfoRsp) {
  // Of the hunt's messages, this is the one whose result is tested before the manager gets it.
  if (Refused(reply.ret())) return;
  ActivityMgr::Inst().ResponseKillingInfo(reply);
}

// Passed on without a test, as are the hunt's position, victory and boss messages below.
ON_REPLY(OnActivityKillingTrackInfo, ActivitySonOfKillingTrackRsp) {
  ActivityMgr::Inst().ResponseKillingMapInfo(reply);
}

ON_REPLY(OnActivityKillingTrackNotify, ActivitySonOfKillingTrackNotify) { ActivityMgr::Inst().KillingMapNotify(reply); }

ON_REPLY(OnActivityKillingPosInfo, ActivitySonOfKillingPosInfoRsp) { ActivityMgr::Inst().KillingPosResponse(reply); }

ON_REPLY(OnActivityKillingVictory, ActivitySonOfKillingVictory) { ActivityMgr::Inst().KillingVictory(reply); }

ON_REPLY(OnActivityKillingBossDead, SonOfKillingBossDeadNotify) { ActivityMgr::Inst().KillingBossDesdNotify(reply); }

ON_REPLY(OnActivityWorldBossHp, ActivityChaosDragonDropHpBocrast) {
  ActivityMgr::Inst().ActivityWorldBossNotify(reply);
}

ON_REPLY(OnActivityTopList, ActivityTopListRsp) { ActivityMgr::Inst().ActivityTopInfoRetn(reply); }

ON_REPLY(OnActivityCityBigBoss, ActivityCityBigBossAppear) { ActivityMgr::Inst().OnBossComing(reply); }

ON_REPLY(OnActivityAnswerInfo, ActivityAnswerInfoRsp) {
  // Tested once, ahead of the choice of quiz, so neither quiz manager is given a refused info
  // reply from here.
  if (Refused(reply.result())) return;
  // The reply's type picks the manager; a type that is neither daily nor world reaches none.
  if (reply.activeType() == ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily)
    DailyQuestionMgr::Inst().GetAnswerInfoRsp(reply);
  if (reply.activeType() == ProtoBuf::enActiveAnswerType::enActiveAnswerType_World)
    WorldQuestionMgr::Inst().GetAnswerInfoRsp(reply);
}

// Unlike the info reply, an answer's result goes to its quiz manager without a test here.
ON_REPLY(OnActivityAnswerResult, ActivityAnswerResultRsp) {
  if (reply.activeType() == ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily)
    DailyQuestionMgr::Inst().GetAnswerResultRsp(reply);
  if (reply.activeType() == ProtoBuf::enActiveAnswerType::enActiveAnswerType_World)
    WorldQuestionMgr::Inst().GetAnswerResultRsp(reply);
}

// The managers show a refused reward themselves.
ON_REPLY(OnActivityAnswerLastReward, ActivityAnswerGetLastRewardRsp) {
  // The same split by type as for the other quiz replies, so a new kind of quiz needs a branch in
  // all three handlers.
  if (reply.activeType() == ProtoBuf::enActiveAnswerType::enActiveAnswerType_Daily)
    DailyQuestionMgr::Inst().GetAnswerAddedRewradRsp(reply);
  if (reply.activeType() == ProtoBuf::enActiveAnswerType::enActiveAnswerType_World)
    WorldQuestionMgr::Inst().GetAnswerAddedRewradRsp(reply);
}

ON_REPLY(OnActivityCampWarInfo, CampWarInfoRsp) { ActivityMgr::Inst().ResponseCampWarInfo(reply); }

ON_REPLY(OnActivityCampWarNotify, CampWarTotalScoreRefresh) { ActivityMgr::Inst().CampWarNotify(reply); }

// Runs for a refused entry too, so ResponseCampWar cannot take the call itself as a sign of
// success.
ON_REPLY(OnActivityCampWarEnter, CampWarEnterRsp) { ActivityMgr::Inst().ResponseCampWar(reply); }

ON_REPLY(OnActivityCampWarLeave, CampWarLeaveRsp) { ActivityMgr::Inst().ResponseLeaveCampWar(reply); }

ON_REPLY(OnActivityCampWarFinishNotify, CampWarFinishNotify) { ActivityMgr::Inst().CampWarFinishNotify(reply); }

ON_REPLY(OnActivityCampWarContinuousNotify, CampWarContinuousKiLL) {
  ActivityMgr::Inst().CampWarContinuousNotify(reply);
}

ON_REPLY(OnGoals7DaysInfo, GCQueryGoals7DaysInfoRsp) { SevenDaysActivityMgr::Inst().ResponseDaysInfo(reply); }

// Being called does not mean that the claim succeeded; the result is still in the reply.
ON_REPLY(OnGoals7DaysAwards, GCGetGoals7DaysAwardsRsp) { SevenDaysActivityMgr::Inst().ResponseDaysAwards(reply); }

ON_REPLY(OnGoals7DaysNotify, GCGoals7DaysNotify) { SevenDaysActivityMgr::Inst().DaysNotify(reply); }

// The progress rewards have their own reply and manager call, apart from the awards above.
ON_REPLY(OnGoals7DaysProgressAwards, GCGetGoals7DaysProAwardsRsp) {
  SevenDaysActivityMgr::Inst().ResponseGetAwards(reply);
}

}  // namespace kelm::LogicNetHandle
