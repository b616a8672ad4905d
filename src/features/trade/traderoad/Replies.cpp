// The trade road's replies. A refusal is shown with its code's text and reaches no manager.
#include "net/Replies.h"
#include "features/trade/TradeRoadMgr.h"
#include "protocol/Trade.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnOpenTradeRoad, GCOpenRunBusinessRsp) {
  if (Refused(reply.ret())) return;
  TradeRoadMgr::Inst().ResponseAllTips(reply);
}

ON_REPLY(OnReceiveTradeRoad, GCReceiveRunBusinessRsp) {
  if (Refused(reply.ret())) return;
  TradeRoadMgr::Inst().ReceiveTradeRoadResponse(reply);
}

ON_REPLY(OnSubmitTradeRoad, GCSubmitRunBusinessRsp) {
  if (Refused(reply.ret())) return;
  TradeRoadMgr::Inst().SubmitTradeRoadResponse(reply);
}

ON_REPLY(OnExchangeTradeRoad, GCExchangeRunBusinessRsp) {
  if (Refused(reply.ret())) return;
  TradeRoadMgr::Inst().ExchangeTradeRoadResponse(reply);
}

}  // namespace kelm::LogicNetHandle
