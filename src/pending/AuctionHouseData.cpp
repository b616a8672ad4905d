#include "features/trade/AuctionHouseData.h"

namespace kelm {

void AuctionHouseData::OpenAuction(int) {}

}  // namespace kelm
