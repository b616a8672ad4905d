#include "features/trade/AuctionHouseData.h"

namespace kelm {

void AuctionHouseData::OpenAuction(int) {}
AuctionHouseData& AuctionHouseData::Instance() { return Inst(); }

void AuctionHouseData::JumpToSell(const Ptr<BagItem>&) {}
}  // namespace kelm
