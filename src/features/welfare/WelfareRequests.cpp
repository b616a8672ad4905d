// The requests of the welfare and event pages, and what their answers do: each answer is kept, and handed to the
// page on screen through its slot.
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "core/GlobalSettings.h"
#include "core/events/GameEvent.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/EntryNotifications.h"
#include "login/payment/ChargeMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Character.h"
#include "protocol/Combat.h"
#include "protocol/Progress.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgFetched = 100709;
constexpr int kMsgOrdered = 101150;
constexpr int kMsgClaimed = 100669;  // "the page's name"
constexpr int kMsgNoMonthCard = 100671;
// The two product types that OnPurchaseRsp tells apart when it reads the type of a channel
// product. The month card's number also goes to PurchaseReFresh as the kind to redraw, and
// WelfareLegend.cpp finds the card's table row by the same value in a constant of its own, so the
// two must change together.
constexpr int kOrdinaryRecharge = 1;
constexpr int kMonthCard = 2;

// Builds the message with its default constructor and sends it at once, so it suits requests that
// carry no fields. A request with an id, a key or a flag is filled in by hand in its own method.
template <class T>
void SendCenter() {
  GameNetWork::Inst().SendDataToCenterServer(T());
}

// For a message type that serves several commands: PlayerGetOperateActIdsReq asks for the page
// ids, pays for the month card and takes its reward, and nothing but the command tells these
// apart.
template <class T>
void SendCenter(ClientToServerCmd command) {
  GameNetWork::Inst().SendDataToCenterServer(command, T());
}

// Pages fill these slots, and an empty one is skipped. An answer that arrives with no page
// listening therefore just leaves its data behind, which is why the answers store their copy
// before they call.
void Call(const Delegate<void()>& slot) {
  if (slot) slot();
}

}  // namespace

// Passes the page's id to whoever has set OpenWelfareAction, and does nothing while that is unset.
// The answers below call it after storing their data, so the page that opens finds the new state.
void WelfareData::OpenWelfareUI(int id) {
  if (OpenWelfareAction) OpenWelfareAction(id);
}

// --- Requests.

void WelfareData::GetOperateActIdsReq() {
  SendCenter<ProtoBuf::PlayerGetOperateActIdsReq>(ClientToServerCmd::CLIENT_TO_LOGIC_GET_OPERATE_ACT_IDS);
}
void WelfareData::LevelGiftInfoReq() { SendCenter<ProtoBuf::PlayerGetLevelGiftInfoReq>(); }
void WelfareData::CumulativeInfoReq() { SendCenter<ProtoBuf::PlayerGetAccumulationCostInfoReq>(); }
void WelfareData::OnlineGiftInfoReq() { SendCenter<ProtoBuf::PlayerGetOnlineGiftInfoReq>(); }
void WelfareData::SevenDaySignInInfoReq() { SendCenter<ProtoBuf::PlayerGetSevenDaySignInfoReq>(); }
void WelfareData::EveryDaySignInInfoReq() { SendCenter<ProtoBuf::PlayerGetEveryDaySignInfoReq>(); }
void WelfareData::GrowthFundInfoReq() { SendCenter<ProtoBuf::PlayerGetGrowthFundReq>(); }
void WelfareData::LotteryListReq() { SendCenter<ProtoBuf::PlayerPointTurnChouJiangListReq>(); }
void WelfareData::LotteryInfoReq() { SendCenter<ProtoBuf::PlayerGetPointTurnInfoReq>(); }
void WelfareData::LotteryDoReq() { SendCenter<ProtoBuf::PlayerPointTurnChouJiangReq>(); }
void WelfareData::LotteryBindDiamondReq() { SendCenter<ProtoBuf::PlayerPointTurnGetBindDiamondReq>(); }
void WelfareData::WorldMasterReq() { SendCenter<ProtoBuf::PlayerGetWorldMasterInfoReq>(); }

// The key goes out as it was typed, with the character's id and the channel number beside it. The
// outcome comes back as a bare code, which KeyGiftRsp passes on.
void WelfareData::KeyGiftReq(const std::string& key) {
  ProtoBuf::CdkeyReq request;
  request.set_cid(GameData::playerProperty()->id);
  request.set_channId(static_cast<uint32_t>(GlobalSettings::platformType));
  request.set_cdkey(key);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WelfareData::ExpBackInfoReq() { SendCenter<ProtoBuf::PlayerGetExpBackInfoReq>(); }

void WelfareData::ExpBackGetReq(uint32_t costType) {
  ProtoBuf::PlayerGetExpBackReq request;
  request.set_cost_type(costType);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WelfareData::EveryDayVowReq() { SendCenter<ProtoBuf::Priere>(); }
void WelfareData::EveryDayVowRewardReq() { SendCenter<ProtoBuf::WishHarvestReq>(); }
// The order activity is handled by the logic server: this request and the two after it go there,
// while the rest of the requests here go to the center server.
void WelfareData::OrderActivityIdReq() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PlayerActOrderInfoReq()); }

void WelfareData::OrderActivityItemReq(int id) {
  ProtoBuf::PlayerActOrderReq request;
  request.set_act_id(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void WelfareData::RecvActivityItemReq(int id) {
  ProtoBuf::PlayerFetchActOrderReq request;
  request.set_act_id(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void WelfareData::GetOperateWelfareGiftReq(uint32_t id, int conditionId) {
  ProtoBuf::PlayerGetOperateWelfareGiftReq request;
  request.set_huodong_id(id);
  request.set_item_id(static_cast<uint32_t>(conditionId));
  GameNetWork::Inst().SendDataToCenterServer(request);
  // The answer does not say which page it belongs to, so the id is kept for
  // GetOperateWelfareGiftRsp to look up the name. One id is held, that of the latest claim.
  claimedPage = static_cast<int>(id);
}

void WelfareData::TurntableInfoReq() { SendCenter<ProtoBuf::OperateGetLucklyTurnInfoReq>(); }

void WelfareData::OperateTurntableReq(bool isFive) {
  ProtoBuf::OperateWelfareZhuanPanChouJiangReq request;
  request.set_is_five(isFive);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WelfareData::RepeatedCostInfoReq() { SendCenter<ProtoBuf::PlayerGetRepeatCostInfoReq>(); }

void WelfareData::SpecialExchangeInfoReq(int id) {
  ProtoBuf::PlayerGetSpecialExchangeInfoReq request;
  request.set_huodong_id(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WelfareData::SpecialExchangeRewardReq(int id, uint32_t indexId) {
  ProtoBuf::PlayerOperateExchangeRewardReq request;
  request.set_huodong_id(static_cast<uint32_t>(id));
  request.set_index_id(indexId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void WelfareData::RechargeSingleInfoReq() { SendCenter<ProtoBuf::PlayerGetSinglePenRechargeReq>(); }
void WelfareData::RechargeCumInfoReq() { SendCenter<ProtoBuf::PlayerGetAccumulationRechargeReq>(); }
void WelfareData::RechargeContiInfoReq() { SendCenter<ProtoBuf::PlayerGetContinueRechargeReq>(); }
void WelfareData::SuperValueReq() { SendCenter<ProtoBuf::PlayerGetSuperValueGiftInfoReq>(); }
void WelfareData::EveryDayRechargeReq() { SendCenter<ProtoBuf::PlayerGetEveryDayRechargeInfoReq>(); }
void WelfareData::LimitGiftReq() { SendCenter<ProtoBuf::PlayerGetLimitRechargeGiftInfoReq>(); }
void WelfareData::RechargeRankReq() { SendCenter<ProtoBuf::PlayerGetRankRechargeReq>(); }
void WelfareData::CumulativeSignReq() { SendCenter<ProtoBuf::PlayerGetAccumulationSignReq>(); }

// The flag outlives the request and is read in FirstRechargeRsp: true makes that answer update the
// main screen's notification and leave the page alone, even if the page has set its slot.
void WelfareData::FirstRechargeReq(bool isNotify) {
  isFRNotify = isNotify;
  SendCenter<ProtoBuf::PlayerGetFirstRechargeGiftInfoReq>();
}

void WelfareData::TodayLimitReq() { SendCenter<ProtoBuf::PlayerGetTodayLimitGiftInfoReq>(); }

void WelfareData::PurchaseReq(int type) {
  // Kept for OnPurchaseRsp, which falls back on this type when the answer's product id leads to no
  // row in the channel's table.
  mCurrentPurchaseType = type;
  SendCenter<ProtoBuf::PlayerGetOperateActIdsReq>(ClientToServerCmd::CLIENT_TO_LOGIC_PAY_YK);
}

void WelfareData::GetMonthReward() {
  SendCenter<ProtoBuf::PlayerGetOperateActIdsReq>(ClientToServerCmd::CLIENT_TO_LOGIC_TAKE_YK);
}

// --- Answers.

void WelfareData::OperateRankIndexRsp(const ProtoBuf::NoticPlayerRankingListIndexRsp& reply) {
  // The ranking index is stored and the request type set before the page ids are asked for, so
  // both are in place when that second answer comes in.
  OperateRankIndexData = New<ProtoBuf::NoticPlayerRankingListIndexRsp>(reply);
  WelfareReqType = 2;
  GetOperateActIdsReq();
}

// The pages of level and online gifts carry their point while they hold a gift to take, whatever lit it.
void WelfareData::LevelGiftInfoRsp(const ProtoBuf::PlayerGetLevelGiftInfoRep& reply) {
  LevelGiftData = New<ProtoBuf::PlayerGetLevelGiftInfoRep>(reply);
  ShowGiftPoint(LevelGiftId);
  OpenWelfareUI(LevelGiftId);
}

void WelfareData::CumulativeInfoRsp(const ProtoBuf::PlayerGetAccumulationCostInfoRep& reply) {
  CumulativeData = New<ProtoBuf::PlayerGetAccumulationCostInfoRep>(reply);
  OpenWelfareUI(CumulativeId);
}

void WelfareData::OnlineGiftInfoRsp(const ProtoBuf::PlayerGetOnlineGiftInfoRep& reply) {
  OnlineGiftData = New<ProtoBuf::PlayerGetOnlineGiftInfoRep>(reply);
  // An answer without activity info counts as no time left, which also replaces whatever an
  // earlier answer had set.
  SetOnlineGiftLeftTime(reply.has_act_info() ? reply.act_info().remaining_time() : 0);
  ShowGiftPoint(OnlineGiftId);
  OpenWelfareUI(OnlineGiftId);
  CheckMainUIOnlineGift();
}

void WelfareData::SevenDaySignInInfoRsp(const ProtoBuf::PlayerGetSevenDaySignInfoRep& reply) {
  SevenDaySignInData = New<ProtoBuf::PlayerGetSevenDaySignInfoRep>(reply);
  if (reply.has_act_info()) {
    // Turns the count of signed days into the zero-based place of today. With 3 days signed and
    // today among them the index is 2, the third day; with 3 signed and today still open it is 3,
    // the fourth. Without activity info the former index stays.
    CurrentSevenSignInIndex =
        static_cast<int>(reply.act_info().continue_sign_days() - (reply.act_info().today_sign() ? 1u : 0u));
  }
  OpenWelfareUI(SevenDaySignInId);
}

void WelfareData::EveryDaySignInInfoRsp(const ProtoBuf::PlayerGetEveryDaySignInfoRep& reply) {
  EveryDaySignInData = New<ProtoBuf::PlayerGetEveryDaySignInfoRep>(reply);
  if (reply.has_act_info()) {
    const auto& info = reply.act_info();
    // The month's item is optional, and null stands for its absence, so a reader has to check
    // before using it.
    EveryDayLastData = info.has_month_item() ? New<ProtoBuf::WelfareItemInfo>(info.month_item()) : nullptr;
    // Looks for the first day marked finished: for unfinished, unfinished, finished the index
    // becomes 2. If no day is finished the search gives a negative number, and the index of an
    // earlier answer is kept instead of an invalid one.
    const int first = info.item_info().FindIndex([](const ProtoBuf::WelfareItemInfo& day) { return day.is_finish(); });
    if (first >= 0) CurrentEverySignInIndex = first;
  }
  OpenWelfareUI(EveryDaySignInId);
}

void WelfareData::GrowthFundInfoRsp(const ProtoBuf::PlayerGetGrowthFundRep& reply) {
  GrowthFundData = New<ProtoBuf::PlayerGetGrowthFundRep>(reply);
  OpenWelfareUI(GrowthFundId);
}

void WelfareData::LotteryListRsp(const ProtoBuf::PlayerPointTurnChouJiangListRep& reply) {
  LotteryListData = New<ProtoBuf::PlayerPointTurnChouJiangListRep>(reply);
  // The lottery loads in two steps: the list of draws is kept here, and the page opens when the
  // info answer arrives. LotteryListReq thus starts the whole chain, while LotteryInfoReq alone
  // refreshes the info and opens the page with the list already held.
  LotteryInfoReq();
}

void WelfareData::LotteryInfoRsp(const ProtoBuf::PlayerGetPointTurnInfoRep& reply) {
  LotteryInfoData = New<ProtoBuf::PlayerGetPointTurnInfoRep>(reply);
  OpenWelfareUI(LotteryId);
}

void WelfareData::LotteryResultRsp(const ProtoBuf::PlayerPointTurnChouJiangRep& reply) {
  // The result is kept even when the draw was refused, so LotteryResultData may hold a failed
  // reply. The refusal then ends the method before the counters change or the wheel plays.
  LotteryResultData = New<ProtoBuf::PlayerPointTurnChouJiangRep>(reply);
  if (RefusedWithMessage(reply.retCode())) return;
  // The draw's answer carries the new count and the bound diamonds, so they are written into the
  // stored info rather than asked for again. This comes before LotteryPlay, so that the page reads
  // current numbers. With no info held yet there is nothing to update, and the play still starts.
  if (LotteryInfoData && LotteryInfoData->has_act_info()) {
    LotteryInfoData->mutable_act_info().set_draw_reward_count(reply.draw_reward_count());
    LotteryInfoData->mutable_act_info().set_bind_diamond(reply.bind_diamond());
  }
  Call(LotteryPlay);
}

void WelfareData::LotteryBindDiamondRsp(const ProtoBuf::PlayerPointTurnGetBindDiamondRep& reply) {
  if (RefusedWithMessage(reply.retCode())) return;
  // A successful claim empties the stored amount on the client, without another request. A refused
  // one has returned above and leaves the amount to be claimed.
  if (LotteryInfoData && LotteryInfoData->has_act_info()) LotteryInfoData->mutable_act_info().set_bind_diamond(0);
  Call(FreshLotteryInfo);
}

void WelfareData::WorldMasterRsp(const ProtoBuf::PlayerGetWorldMasterInfoRep& reply) {
  WorldMasterData = New<ProtoBuf::PlayerGetWorldMasterInfoRep>(reply);
  // Cleared before the check for activity info, so an answer without it leaves an empty list and
  // not last week's entries.
  WorldMasterLi.Clear();
  if (!reply.has_act_info()) return;
  const int week = static_cast<int>(reply.act_info().week());
  for (const auto& item : reply.act_info().item_info()) {
    const auto row = ConfigMgr::GetOperateJiangliCfg(static_cast<int>(item.item_id()));
    // Keeps the items whose table row belongs to the current week. For week 2 and rows with sonId
    // 1, 2 and 2, the last two stay. An item without a row is dropped, and if none is left the
    // page does not open.
    if (row && row->sonId == week) WorldMasterLi.Add(item);
  }
  if (!WorldMasterLi.IsEmpty()) OpenWelfareUI(WorldMasterId);
}

void WelfareData::KeyGiftRsp(const ProtoBuf::CdKeyRsp& reply) { RefusedOrDone(reply.retcode()); }

void WelfareData::ExpBackInfoRsp(const ProtoBuf::PlayerGetExpBackInfoRsp& reply) {
  ExpBackInfoData = New<ProtoBuf::PlayerGetExpBackInfoRsp>(reply);
  OpenWelfareUI(ExpBackId);
}

void WelfareData::ExpBackGetRsp(const ProtoBuf::PlayerGetExpBackRsp& reply) {
  // The page is refreshed when RefusedOrDone returns false, that is, when the server did not
  // refuse.
  if (!RefusedOrDone(reply.ret())) Call(ExpBackRefresh);
}

void WelfareData::EveryDayVowNotify(const ProtoBuf::WishData& wish) {
  EveryDayVowData = New<ProtoBuf::WishData>(wish);
  // The vow goes out as a game event and not through a slot, so several listeners can react. They
  // take the wish from EveryDayVowData, which must be set first.
  GameEvent::Inst().DispatchEvent(enumGameEvent::EveryDayVowNotify);
}

void WelfareData::OrderActivityIdRsp(const ProtoBuf::PlayerActOrderInfoRsp& reply) {
  // Null means that the server sent no order. The page opens all the same and has to cope with
  // that.
  OrderActivityData = reply.has_order() ? New<ProtoBuf::MultActOrderProto>(reply.order()) : nullptr;
  OpenWelfareUI(OrderActivityId);
}

void WelfareData::OrderActivityItemRsp(const ProtoBuf::PlayerActOrderRsp& reply) {
  // After a refusal the client's picture of the order may be out of date, so it is asked for anew.
  // OrderActivityIdRsp then replaces the data and opens the page. RecvOrderActivityItemRsp does
  // the same.
  if (RefusedWithMessage(reply.retcode())) return OrderActivityIdReq();
  AlertMgr::Inst().Show(AlertType::MSG, kMsgOrdered);
  OrderActivityData = reply.has_order() ? New<ProtoBuf::MultActOrderProto>(reply.order()) : nullptr;
  OpenWelfareUI(OrderActivityId);
}

void WelfareData::RecvOrderActivityItemRsp(const ProtoBuf::PlayerFetchActOrderRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return OrderActivityIdReq();
  AlertMgr::Inst().Show(AlertType::MSG, kMsgFetched);
  OrderActivityData = reply.has_order() ? New<ProtoBuf::MultActOrderProto>(reply.order()) : nullptr;
  OpenWelfareUI(OrderActivityId);
}

// The answer names nothing, so its success is told by the page that the claim was made on; the gains name the rewards.
void WelfareData::GetOperateWelfareGiftRsp(const ProtoBuf::PlayerGetOperateWelfareGiftRep& reply) {
  const auto page = ConfigMgr::GetOperateHuodongCfg(claimedPage);
  // Without a row for the claimed page there is no name to put into the message, so the general
  // handling of the code reports both success and refusal.
  if (!page) {
    RefusedOrDone(reply.retCode());
    return;
  }
  if (Refused(reply.retCode())) return;
  AlertMgr::Inst().ShowMsg(kMsgClaimed, page->name);
}

void WelfareData::TurntableInfoRsp(const ProtoBuf::OperateGetLucklyTurnInfoRep& reply) {
  TurntableInfoData = reply.has_act_info() ? New<ProtoBuf::LucklyTurnTableActInfo>(reply.act_info()) : nullptr;
  // A page that has set its refresh slot is updated in place, and OpenTurntable is then not
  // called. The opening slot serves the case where no refresh slot is set.
  if (FreshTurntable) return FreshTurntable();
  Call(OpenTurntable);
}

void WelfareData::OnOperateTurntableRsp(const ProtoBuf::OperateWelfareZhuanPanChouJiangRep& reply) {
  TurntableData = New<ProtoBuf::OperateWelfareZhuanPanChouJiangRep>(reply);
  TurntableInfoData = reply.has_act_info() ? New<ProtoBuf::LucklyTurnTableActInfo>(reply.act_info()) : nullptr;
  // The page is reset before the code is checked, so a refused draw resets it too. The grids are
  // queued and the play started on success alone, and the queue is emptied first so that no grid
  // of an earlier draw is played again.
  Call(TurntablePlayInit);
  if (RefusedWithMessage(reply.retCode())) return;
  TurntableQueue.Clear();
  for (const uint32_t grid : reply.grid_pos()) TurntableQueue.Add(grid);
  Call(TurntablePlay);
}

void WelfareData::RepeatedCostInfoRsp(const ProtoBuf::PlayerGetRepeatCostInfoRep& reply) {
  RepeatedCostData = New<ProtoBuf::PlayerGetRepeatCostInfoRep>(reply);
  Call(OpenPRepeatedCost);
}

void WelfareData::OnSpecialExchangeInfoRsp(const ProtoBuf::PlayerGetSpecialExchangeInfoRep& reply) {
  SpecialExchangeInfoData =
      reply.has_exchange_info() ? New<ProtoBuf::OperateExchangeRewardInfo>(reply.exchange_info()) : nullptr;
  Call(OpenPSpecialExchange);
}

void WelfareData::OnSpecialExchangeRewardRsp(const ProtoBuf::PlayerOperateExchangeRewardRep& reply) {
  // A refusal leaves the stored exchange info as it was, so the page keeps showing the last known
  // state.
  if (RefusedWithMessage(reply.retCode())) return;
  SpecialExchangeInfoData =
      reply.has_exchange_info() ? New<ProtoBuf::OperateExchangeRewardInfo>(reply.exchange_info()) : nullptr;
  Call(OpenPSpecialExchange);
}

void WelfareData::RechargeSingleInfoRsp(const ProtoBuf::PlayerGetSinglePenRechargeRep& reply) {
  RechargeSingleData = New<ProtoBuf::PlayerGetSinglePenRechargeRep>(reply);
  // The stored copy is sorted, since the reply is const. A place in this list is therefore not a
  // place in the server's list, and items should be matched by their id. The two recharge answers
  // that follow sort in the same way.
  if (RechargeSingleData->has_act_info()) RechargeSingleData->mutable_act_info().item_info().Sort(&SortWelfareItemInfo);
  Call(OpenRechargeSingle);
}

void WelfareData::RechargeCumInfoRsp(const ProtoBuf::PlayerGetAccumulationRechargeRep& reply) {
  RechargeCumData = New<ProtoBuf::PlayerGetAccumulationRechargeRep>(reply);
  if (RechargeCumData->has_act_info()) RechargeCumData->mutable_act_info().item_info().Sort(&SortWelfareItemInfo);
  Call(OpenRechargeCum);
}

void WelfareData::RechargeContiInfoRsp(const ProtoBuf::PlayerGetContinueRechargeRep& reply) {
  RechargeContiData = New<ProtoBuf::PlayerGetContinueRechargeRep>(reply);
  if (RechargeContiData->has_act_info()) RechargeContiData->mutable_act_info().item_info().Sort(&SortWelfareItemInfo);
  Call(OpenRechargeConti);
}

void WelfareData::SuperValueRsp(const ProtoBuf::PlayerGetSuperValueGiftInfoRep& reply) {
  SuperValueData = New<ProtoBuf::PlayerGetSuperValueGiftInfoRep>(reply);
  Call(OpenSuperValue);
}

void WelfareData::EveryDayRechargeRsp(const ProtoBuf::PlayerGetEveryDayRechargeInfoRep& reply) {
  EveryDayRechargeData = New<ProtoBuf::PlayerGetEveryDayRechargeInfoRep>(reply);
  Call(OpenEveryDayRecharge);
}

void WelfareData::LimitGiftRsp(const ProtoBuf::PlayerGetLimitRechargeGiftInfoRep& reply) {
  LimitGiftData = New<ProtoBuf::PlayerGetLimitRechargeGiftInfoRep>(reply);
  Call(OpenLimitGift);
}

// A reply of the own entry alone, after a whole ranking, replaces that entry while the stored list still starts with
// it, and goes in front once the rank page has taken it off; an empty one changes nothing.
void WelfareData::OnRechargeRankRsp(const ProtoBuf::PlayerGetRankRechargeRsp& reply) {
  // The first answer is stored whole whatever its length, as there is no ranking yet to merge it
  // into. Later ones with two or more entries replace the ranking, and shorter ones are merged.
  if (RechargeRankData && reply.rank_list().Count() < 2) {
    if (reply.rank_list().IsEmpty()) return;
    auto& ranking = RechargeRankData->rank_list();
    // With own, A, B stored, a single new entry gives new, A, B; once the page has removed its own
    // entry, A, B becomes new, A, B. The flag alone does not prove that place 0 exists, because a
    // first answer with an empty list sets it too, hence the second check.
    if (RechargeRankHoldsOwnEntry && !ranking.IsEmpty()) {
      ranking[0] = reply.rank_list().First();
    } else {
      ranking.Insert(0, reply.rank_list().First());
    }
  } else {
    RechargeRankData = New<ProtoBuf::PlayerGetRankRechargeRsp>(reply);
  }
  RechargeRankHoldsOwnEntry = true;
  Call(OpenRechargeRank);
}

void WelfareData::CumulativeSignRsp(const ProtoBuf::PlayerGetAccumulationSignRep& reply) {
  CumulativeSignData = New<ProtoBuf::PlayerGetAccumulationSignRep>(reply);
  Call(OpenCumulativeSign);
}

void WelfareData::FirstRechargeRsp(const ProtoBuf::PlayerGetFirstRechargeGiftInfoRep& reply) {
  FirstRechargeData = New<ProtoBuf::PlayerGetFirstRechargeGiftInfoRep>(reply);
  // Finds the first step that is not both finished and collected. If step 0 is collected and step
  // 1 is finished but not yet taken, the index is 1. It is -1 when the steps are all done or no
  // activity info came, and both cases count as the end of the offer.
  FRIndex = reply.has_act_info() ? reply.act_info().item_info().FindIndex([](const ProtoBuf::WelfareItemInfo& step) {
    return !(step.is_finish() && step.is_receive_reward());
  })
                                 : -1;
  if (FRIndex == -1) {
    if (FirstRechargeNotification) FirstRechargeNotification->InitView(false);
    return Call(FirstRechargeEnd);
  }
  // Either the page is not listening or the request was made for the notification's sake. In both
  // cases the entry on the main screen is shown and no page is opened over the game.
  if (!OpenFirstRecharge || isFRNotify) {
    if (FirstRechargeNotification) FirstRechargeNotification->InitView(true);
    return;
  }
  OpenFirstRecharge();
}

void WelfareData::TodayLimitRsp(const ProtoBuf::PlayerGetTodayLimitGiftInfoRep& reply) {
  TodayLimitData = New<ProtoBuf::PlayerGetTodayLimitGiftInfoRep>(reply);
  TLIndex = -1;
  if (reply.has_act_info()) {
    const uint32_t current = reply.act_info().cur_item_id();
    // The server names the current gift by id, and the page needs its place in the list. An id
    // that is not in the list gives a negative index and is treated below like an offer that is
    // over.
    TLIndex = reply.act_info().item_info().FindIndex(
        [current](const ProtoBuf::WelfareItemInfo& item) { return item.item_id() == current; });
  }
  if (TLIndex >= 0) {
    const auto& item = reply.act_info().item_info()[TLIndex];
    if (!(item.is_finish() && item.is_receive_reward())) {
      // TLIndex already points at the gift when the slot runs. An open page takes the answer for
      // itself, and the notification is lit just when no page listens.
      if (OpenTodayLimit) return OpenTodayLimit();
      if (TodayLimitNotification) TodayLimitNotification->InitView(true);
      return;
    }
  }
  // Reached when there is no current gift or it has been bought and collected. The index is reset
  // because the search may have found a finished gift, and then the notification goes out and the
  // window closes.
  TLIndex = -1;
  if (TodayLimitNotification) TodayLimitNotification->InitView(false);
  UIMgr::Inst().Close(WinID::TodayLimit);
}

void WelfareData::OnPurchaseRsp(const ProtoBuf::YueKaRsp& reply) {
  YueKaData = New<ProtoBuf::YueKaRsp>(reply);
  // A paid order: the same product may be bought again.
  if (!reply.payedProductId().empty()) ChargeMgr::Inst().Answered(reply.payedProductId());
  if (!reply.open()) return AlertMgr::Inst().Show(AlertType::MSG, kMsgNoMonthCard);
  const auto product = ConfigMgrEx::GetChannelConfig(reply.payedProductId());
  // The answer names no product that this channel's table knows, so the page is redrawn for the
  // type that PurchaseReq remembered.
  if (!product) {
    if (PurchaseReFresh) PurchaseReFresh(mCurrentPurchaseType);
    return;
  }
  // Products of other types have no part on this page. The card's data and the paid order have
  // been dealt with above, so nothing is lost by leaving here.
  if (product->type != kOrdinaryRecharge && product->type != kMonthCard) return;
  if (PurchaseReFresh) PurchaseReFresh(product->type);
  // Lights the point when the card has a count left and a reward to take. This branch does not put
  // it out; OnTakeMonthRsp does that.
  if (product->type == kMonthCard && reply.count() != 0 && reply.btake()) {
    OperatePointDict.Set(PurchaseMonthId, true);
    ReFreshNotify(NotifyType::Operate);
  }
}

void WelfareData::OnTakeMonthRsp(const ProtoBuf::YueKaRsp& reply) {
  YueKaData = New<ProtoBuf::YueKaRsp>(reply);
  if (!reply.open()) {
    UIMgr::Inst().Close(WinID::Operate);
    return AlertMgr::Inst().Show(AlertType::MSG, kMsgNoMonthCard);
  }
  // The new card data is already stored here, but a refused claim neither redraws the page nor
  // touches the point.
  if (RefusedWithMessage(reply.lqRet())) return;
  if (PurchaseReFresh) PurchaseReFresh(kMonthCard);
  // Sets the point either way: a count of 5 with btake true keeps it lit, and the same count with
  // btake false puts it out. The dictionary is changed before the notice, so that those who redraw
  // read the new value.
  OperatePointDict.Set(PurchaseMonthId, reply.count() != 0 && reply.btake());
  ReFreshNotify(NotifyType::Operate);
}

// Replaces the card's data silently: no page is redrawn and no point changes. PurchaseItemIds
// reads its packages from this data the next time it is called.
void WelfareData::NotifyMonthInfo(const ProtoBuf::YueKaRsp& reply) { YueKaData = New<ProtoBuf::YueKaRsp>(reply); }

}  // namespace kelm
