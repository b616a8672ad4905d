#include "features/trade/TradeRoadMgr.h"

namespace kelm {

bool TradeRoadMgr::VerifyGet() const { return true; }
int TradeRoadMgr::GetTradeGold() const { return 0; }
bool TradeRoadMgr::VerifyNPCIsTrade(int) const { return false; }

}  // namespace kelm
