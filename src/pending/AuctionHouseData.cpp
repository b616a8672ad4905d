#include "features/trade/AuctionHouseData.h"

namespace kelm {

void AuctionHouseData::OpenAuction(int) {}
AuctionHouseData& AuctionHouseData::Instance() { return Inst(); }

}  // namespace kelm
