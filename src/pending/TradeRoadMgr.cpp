#include "features/trade/TradeRoadMgr.h"

namespace kelm {

bool TradeRoadMgr::VerifyGet() const { return true; }
bool TradeRoadMgr::VerifyNPCIsTrade(int) const { return false; }

}  // namespace kelm
