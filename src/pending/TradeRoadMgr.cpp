#include "features/trade/TradeRoadMgr.h"

#include "features/bag/BagCommonItem.h"

namespace kelm {

bool TradeRoadMgr::VerifyGet() const { return true; }
int TradeRoadMgr::GetTradeGold() const { return 0; }
Ptr<BagCommonItem> TradeRoadMgr::GetTradeItem() const { return nullptr; }
bool TradeRoadMgr::VerifyNPCIsTrade(int) const { return false; }

}  // namespace kelm
