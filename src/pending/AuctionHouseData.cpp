#include "features/trade/AuctionHouseData.h"

#include "core/Log.h"

namespace kelm {

void AuctionHouseData::OpenAuction(int) { Log::Info("the auction house is not built yet"); }
AuctionHouseData& AuctionHouseData::Instance() { return Inst(); }

void AuctionHouseData::JumpToSell(const Ptr<BagItem>&) {}
}  // namespace kelm
