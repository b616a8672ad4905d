// The mall's replies. The manager judges the codes of buys and gifts itself; sells, exchanges and gifts are guarded
// here.
#include "net/Replies.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Trade.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnMallInfo, Mall_AskDataRsp) { UIMallMgr::Inst().ReceiveMallData(reply); }

ON_REPLY(OnMallBuy, Mall_BuyRsp) { UIMallMgr::Inst().ReceiveMallBuy(reply); }

ON_REPLY(OnMallUpdateData, Mall_Chang_Notify) { UIMallMgr::Inst().ReceiveMallUpdateData(reply); }

ON_REPLY(OnMallInfoTime, Mall_GetTimeRsp) { UIMallMgr::Inst().ReceiveMallInfoTime(reply); }

ON_REPLY(OnMallSell, Mall_SellRsp) {
  if (Refused(reply.retcode())) return;
  UIMallMgr::Inst().ResponseMallSell(reply);
}

ON_REPLY(OnMallRefreshByType, C2C_Mall_Fresh) { UIMallMgr::Inst().MallRefreshByMallType(reply); }

ON_REPLY(OnMallExchange, Mall_ExchangeRsp) {
  if (Refused(reply.retcode())) return;
  UIMallMgr::Inst().ReceiveExchange(reply);
}

ON_REPLY(OnMallGift, Mall_HandselRsp) {
  if (Refused(reply.retcode())) return;
  UIMallMgr::Inst().ReceiveMallGift(reply);
}

}  // namespace kelm::LogicNetHandle
