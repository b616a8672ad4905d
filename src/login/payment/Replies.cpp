#include "net/Replies.h"

#include "login/payment/ChargeMgr.h"
#include "login/sdk/SDKService.h"
#include "net/Refusal.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"

namespace kelm {

ON_REPLY(OnGamePayOrderRsp, GamePayOrderRsp) {
  if (reply.retCode() == 0) return ChargeMgr::Inst().ChargeOrderRsp(reply);
  ChargeMgr::Inst().Answered(reply.productId());
  if (reply.retMsg().empty()) {
    RefusedWithMessage(reply.retCode());
    return;
  }
  AlertMgr::Inst().Show(AlertType::MSG, reply.retMsg());
}

ON_REPLY(OnGamePayRsp, GamePayRsp) { SDKService::Instance().OnGamePayRsp(reply); }

ON_REPLY(OnGamePayBalanceRsp, YYBcxRsp) { ChargeMgr::Inst().balance = reply.balance(); }

ON_REPLY(OnPayResult, ServerToClientPayResultRsp) { SDKService::Instance().MissingPay(reply.parma()); }

}  // namespace kelm
