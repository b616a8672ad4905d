// What the server says of the welfare and event pages, the month card, the legend sale and the festivals. Each
// answer goes to its manager, which judges the codes that it carries.
#include "net/Replies.h"

#include "features/welfare/FestivalMgr.h"
#include "features/welfare/LoginSysNotify.h"
#include "features/welfare/WelfareData.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Festivals.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"

namespace kelm::LogicNetHandle {

// Each ON_REPLY line names the handler and the message type it takes, and the body sees the
// decoded message as `reply`. The bodies only hand it on, so a new welfare message needs a line
// here and a matching method in WelfareData.
ON_REPLY(OnKeyGiftRsp, CdKeyRsp) { WelfareData::Instance().KeyGiftRsp(reply); }
// The answer to a claim does not name its page. WelfareData pairs it with `claimedPage`, which
// remembers just the last claim asked for.
ON_REPLY(OnGetOperateWelfareGiftRsp, PlayerGetOperateWelfareGiftRep) {
  WelfareData::Instance().GetOperateWelfareGiftRsp(reply);
}

ON_REPLY(OnCumulativeInfoRsp, PlayerGetAccumulationCostInfoRep) { WelfareData::Instance().CumulativeInfoRsp(reply); }
ON_REPLY(OnLevelGiftInfoRsp, PlayerGetLevelGiftInfoRep) { WelfareData::Instance().LevelGiftInfoRsp(reply); }
ON_REPLY(OnOnlineGiftInfoRsp, PlayerGetOnlineGiftInfoRep) { WelfareData::Instance().OnlineGiftInfoRsp(reply); }
ON_REPLY(OnSevenDaySignInInfoRsp, PlayerGetSevenDaySignInfoRep) {
  WelfareData::Instance().SevenDaySignInInfoRsp(reply);
}

ON_REPLY(OnEveryDaySignInInfoRsp, PlayerGetEveryDaySignInfoRep) {
  WelfareData::Instance().EveryDaySignInInfoRsp(reply);
}

ON_REPLY(OnWorldMasterRsp, PlayerGetWorldMasterInfoRep) { WelfareData::Instance().WorldMasterRsp(reply); }
// The lottery's state, draw result and list arrive as separate messages and have separate stores
// in WelfareData, so a new draw need not replace the page's state.
ON_REPLY(OnLotteryInfoRsp, PlayerGetPointTurnInfoRep) { WelfareData::Instance().LotteryInfoRsp(reply); }
ON_REPLY(OnLotteryResultRsp, PlayerPointTurnChouJiangRep) { WelfareData::Instance().LotteryResultRsp(reply); }
ON_REPLY(OnLotteryBindDiamondRsp, PlayerPointTurnGetBindDiamondRep) {
  WelfareData::Instance().LotteryBindDiamondRsp(reply);
}

ON_REPLY(OnLotteryListRsp, PlayerPointTurnChouJiangListRep) { WelfareData::Instance().LotteryListRsp(reply); }
ON_REPLY(OnExpBackInfoRsp, PlayerGetExpBackInfoRsp) { WelfareData::Instance().ExpBackInfoRsp(reply); }
ON_REPLY(OnExpBackGetRsp, PlayerGetExpBackRsp) { WelfareData::Instance().ExpBackGetRsp(reply); }
// The order activity takes three messages: its state, the answer to placing an order, and the
// answer to fetching what was ordered. They pair with OrderActivityIdReq, OrderActivityItemReq and
// RecvActivityItemReq.
ON_REPLY(OnOrderInfo, PlayerActOrderInfoRsp) { WelfareData::Instance().OrderActivityIdRsp(reply); }
ON_REPLY(OnOrderItemRsp, PlayerActOrderRsp) { WelfareData::Instance().OrderActivityItemRsp(reply); }
ON_REPLY(OnRecvOrderItemRsp, PlayerFetchActOrderRsp) { WelfareData::Instance().RecvOrderActivityItemRsp(reply); }
ON_REPLY(OnGrowthFundInfoRsp, PlayerGetGrowthFundRep) { WelfareData::Instance().GrowthFundInfoRsp(reply); }
ON_REPLY(OnCumulativeSignRsp, PlayerGetAccumulationSignRep) { WelfareData::Instance().CumulativeSignRsp(reply); }
// This wheel belongs to the event pages and is not the lottery above, which has its own page id,
// requests and stored data. Its state comes through OnTurntableInfoRsp.
ON_REPLY(OnOperateTurntableRsp, OperateWelfareZhuanPanChouJiangRep) {
  WelfareData::Instance().OnOperateTurntableRsp(reply);
}

ON_REPLY(OnRepeatedCostInfoRsp, PlayerGetRepeatCostInfoRep) { WelfareData::Instance().RepeatedCostInfoRsp(reply); }
// Raises a page's red point or an offer's flag, depending on the kind that the page's table row
// gives. It brings no page data.
ON_REPLY(OnNotifyOperateFinish, NotifyPlayerOperateActFinish) { WelfareData::Instance().OnNotifyOperateFinish(reply); }
// More than a store: the page list rebuilds both tab lists and, depending on `WelfareReqType`,
// opens the welfare or the event window.
ON_REPLY(OnGetOperateActIdsRsp, PlayerGetOperateActIdsRep) { WelfareData::Instance().GetOperateActIdsRsp(reply); }
ON_REPLY(OnOperateRankIndexRsp, NoticPlayerRankingListIndexRsp) { WelfareData::Instance().OperateRankIndexRsp(reply); }
ON_REPLY(OnSpecialExchangeRewardRsp, PlayerOperateExchangeRewardRep) {
  WelfareData::Instance().OnSpecialExchangeRewardRsp(reply);
}

ON_REPLY(OnSpecialExchangeInfoRsp, PlayerGetSpecialExchangeInfoRep) {
  WelfareData::Instance().OnSpecialExchangeInfoRsp(reply);
}

ON_REPLY(OnEveryDayRechargeRsp, PlayerGetEveryDayRechargeInfoRep) {
  WelfareData::Instance().EveryDayRechargeRsp(reply);
}

ON_REPLY(OnSuperValueRsp, PlayerGetSuperValueGiftInfoRep) { WelfareData::Instance().SuperValueRsp(reply); }
ON_REPLY(OnFirstRechargeRsp, PlayerGetFirstRechargeGiftInfoRep) { WelfareData::Instance().FirstRechargeRsp(reply); }
ON_REPLY(OnLimitGiftRsp, PlayerGetLimitRechargeGiftInfoRep) { WelfareData::Instance().LimitGiftRsp(reply); }
// The today-limit window hangs on this answer, since OpenTodayLimitUI has an empty body.
ON_REPLY(OnTodayLimitRsp, PlayerGetTodayLimitGiftInfoRep) { WelfareData::Instance().TodayLimitRsp(reply); }
ON_REPLY(OnTurntableInfoRsp, OperateGetLucklyTurnInfoRep) { WelfareData::Instance().TurntableInfoRsp(reply); }
// Brings the time windows that decide whether a page counts as running. A push marked `all`
// replaces the known windows, and another one only adds to or overwrites them.
ON_REPLY(OnOperateTimeListRsp, PushOperateActTimeLists) { WelfareData::Instance().OperateTimeListRsp(reply); }
ON_REPLY(OnNotifyUpdateConfig, OperateUpdateNotify) { WelfareData::Instance().NotifyUpdateConfig(reply); }
ON_REPLY(OnLegendInfo, PlayerTopEquipSellInfoRsp) { WelfareData::Instance().OnLegendInfo(reply); }
ON_REPLY(OnBoxSonCfgNotifyUpdate, BoxCfgUpdateNotify) { WelfareData::Instance().OnBoxSonCfgNotifyUpdate(reply); }
ON_REPLY(OnRechargeRankRsp, PlayerGetRankRechargeRsp) { WelfareData::Instance().OnRechargeRankRsp(reply); }
// The single, cumulative and continuous recharge pages each have their own answer and store, so
// these messages may come in whatever order.
ON_REPLY(OnRechargeSingleInfoRsp, PlayerGetSinglePenRechargeRep) {
  WelfareData::Instance().RechargeSingleInfoRsp(reply);
}

ON_REPLY(OnRechargeCumInfoRsp, PlayerGetAccumulationRechargeRep) { WelfareData::Instance().RechargeCumInfoRsp(reply); }
ON_REPLY(OnRechargeContiInfoRsp, PlayerGetContinueRechargeRep) { WelfareData::Instance().RechargeContiInfoRsp(reply); }

// The three month-card messages share the type YueKaRsp, so the type cannot tell a purchase, a
// daily claim and a state notice apart. ON_REPLY_TO therefore names the command that each handler
// takes; swapping two commands would still compile.
ON_REPLY_TO(LOGIC_TO_CLIENT_PAY_YK, OnPurchaseRsp, YueKaRsp) { WelfareData::Instance().OnPurchaseRsp(reply); }
ON_REPLY_TO(LOGIC_TO_CLIENT_TAKE_YK_RSP, OnTakeMonthRsp, YueKaRsp) { WelfareData::Instance().OnTakeMonthRsp(reply); }
ON_REPLY_TO(LOGIC_TO_CLIENT_YK_INFO, OnNotifyMonthInfo, YueKaRsp) { WelfareData::Instance().NotifyMonthInfo(reply); }

// A failed vow keeps the stored one.
ON_REPLY(OnEveryDayVowNotify, WishUpdateNotify) {
  // Must come before the data is read, since a refused answer may still carry a wish.
  if (RefusedWithMessage(reply.retCode())) return;
  // Without this test an accepted answer that lacks the field would overwrite the stored vow with
  // an empty one.
  if (reply.has_wishData()) WelfareData::Instance().EveryDayVowNotify(reply.wishData());
}

// Goes to the login notices and not to WelfareData: the answer serves as the signal that the
// greeting is due, which then still waits for a loaded scene.
ON_REPLY(OnSysNotifyRsp, PlayerGetHasSignRep) { LoginSysNotify::Inst().SysNotifyRsp(reply); }

// The sign-in pages take their state from their own answers.
ON_COMMAND(LOGIC_TO_CLIENT_ONSIGN, OnSignRsp) {}
// ON_COMMAND names no message type, as nothing in the payload is used.
ON_COMMAND(LOGIC_TO_CLIENT_SIGNINFO, OnQuerySignInfoRsp) {}

// From here on the messages belong to FestivalMgr, which is a singleton apart from WelfareData; a
// new festival message needs its method there.
ON_REPLY(OnFestivalListRsp, FestivalListRsp) { FestivalMgr::Inst().OnFestivalListRsp(reply); }
ON_REPLY(OnFestivalInfoRsp, FestivalInfoRsp) { FestivalMgr::Inst().OnFestivalInfoRsp(reply); }
ON_REPLY(OnFestivalRewardRsp, FestivalRewardRsp) { FestivalMgr::Inst().OnFestivalRewardRsp(reply); }
ON_REPLY(OnFestivalDiscountRsp, FestivalDiscountRsp) { FestivalMgr::Inst().OnFestivalDiscountRsp(reply); }
ON_REPLY(OnFestivalNotify, FestivalNotify) { FestivalMgr::Inst().OnFestivalNotify(reply); }
ON_REPLY(OnFestivalBroadcast, FestivalBroadcast) { FestivalMgr::Inst().OnFestivalBroadcast(reply); }
ON_REPLY(OnFestivalSnatchUpdate, FestivalSnatchUpdate) { FestivalMgr::Inst().OnFestivalSnatchUpdate(reply); }

}  // namespace kelm::LogicNetHandle
