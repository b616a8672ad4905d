/*
 * Lets a trade be taken but not handed in: VerifyGet passes and VerifySubmit fails, while gold,
 * item and NPC come back as 0 or null. The calls for the shop, the tips and the layers each write
 * one log line.
 */
#include "features/trade/TradeRoadMgr.h"
#include "core/Log.h"

#include "features/bag/BagCommonItem.h"

namespace kelm {

bool TradeRoadMgr::VerifyGet() const { return true; }
bool TradeRoadMgr::VerifySubmit() const { return false; }
int TradeRoadMgr::GetTradeGold() const { return 0; }
Ptr<BagCommonItem> TradeRoadMgr::GetTradeItem() const { return nullptr; }
bool TradeRoadMgr::VerifyNPCIsTrade(int) const { return false; }

void TradeRoadMgr::OpenGuildShop() { Log::Info("the guild shop is not built yet"); }
void TradeRoadMgr::RequestAllTips() { Log::Info("the trade road's tips is not built yet"); }
void TradeRoadMgr::SetRunBusinessCurrentLayer(int) { Log::Info("the trade road's layers is not built yet"); }

int TradeRoadMgr::GetTaskNpcID() const { return 0; }

}  // namespace kelm
