// The replies of titles, achievements and fame rewards. The title results are judged here; the achievement rewards
// are judged by their manager, save the full bag of a box, which is only logged.
#include "net/Replies.h"
#include "core/Log.h"
#include "features/emblems/TitleMgr.h"
#include "features/emblems/UIAchievementMgr.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "world/actors/GameData.h"

namespace kelm::LogicNetHandle {

// A refused reply ends here, so GameData changes nothing for it and the reward rows keep their
// state.
ON_REPLY(OnFameRewardRsp, FetchMissionPrestigeRsp) {
  if (RefusedWithMessage(reply.retcode())) return;
  GameData::Inst().OnFameRewardRsp(reply);
}

ON_REPLY(OnAchievementUpdate, GCAchievementNotify) { UIAchievementMgr::Inst().ReceiveUpdateAchievementData(reply); }

ON_REPLY(OnAchievementInfo, GCGetAchievementInfoRsp) { UIAchievementMgr::Inst().ReceiveAchievementData(reply); }

ON_REPLY(OnAchievementReward, GCGetAchievementRewardRsp) { UIAchievementMgr::Inst().ReceiveAchievementReward(reply); }

ON_REPLY(OnAchievementBoxReward, CGGetAchievementBoxRewardRsp) {
  // Tested ahead of Refused, so this one code gets the log line alone and never reaches the
  // general check.
  if (reply.ret() == static_cast<uint32_t>(ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH)) {
    Log::Info("RET_PACKAGE_SPACE_NOT_ENOUGH");
    return;
  }
  if (Refused(reply.ret())) return;
  UIAchievementMgr::Inst().ReceiveAchievementBoxReward(reply);
}

ON_REPLY(OnTitleListRsp, TitleListRsp) {
  // An empty list leaves the stored titles, the window and the red dot as they were.
  if (reply.titleInfo().IsEmpty()) {
    Log::Info("title_list the server return is null");
    return;
  }
  TitleMgr& titles = TitleMgr::Inst();
  // The list is stored first, so that the redraw and the red dot after it work from the new
  // titles.
  titles.GetListFromServer(reply.titleInfo());
  titles.execUpdateUI();
  titles.UpdateRed(true);
}

// Mind the crossed names: the UseTitle reply leads to ReturnShow, while the AddAttrTitle reply
// leads to ReturnUse. The two cancel replies below are paired in the same way.
ON_REPLY(OnUseTitleRsp, UseTitleRsp) {
  if (Refused(reply.retcode())) return;
  TitleMgr::Inst().ReturnShow();
}

ON_REPLY(OnAddAttrTitleRsp, ADDAttrTitleRsp) {
  if (Refused(reply.retcode())) return;
  TitleMgr::Inst().ReturnUse();
}

ON_REPLY(OnUseTitleCancelRsp, UseTitleCancleRsp) {
  if (Refused(reply.retcode())) return;
  TitleMgr::Inst().ReturnShowCancel();
}

ON_REPLY(OnAddAttrTitleCancelRsp, AddAttrTitleCancleRsp) {
  if (Refused(reply.retcode())) return;
  TitleMgr::Inst().ReturnUseCancel();
}

// Carries no result to judge: the title is disabled as soon as the message arrives.
ON_REPLY(OnTitleDisable, TitleDisable) { TitleMgr::Inst().DisableTitle(reply.titleID()); }

ON_REPLY(OnGetNewTitle, ActiveTitleRsp) { TitleMgr::Inst().ReturnNewTitle(reply.stinfo()); }

}  // namespace kelm::LogicNetHandle
