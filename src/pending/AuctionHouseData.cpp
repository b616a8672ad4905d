#include "features/trade/AuctionHouseData.h"

#include "ui/widgets/utility/Controls.h"

namespace kelm {

// What leads to the auction house was a player's tap, which is told why nothing opens.
void AuctionHouseData::OpenAuction(int) { UIUtility::WaitOpen(); }
AuctionHouseData& AuctionHouseData::Instance() { return Inst(); }

void AuctionHouseData::JumpToSell(const Ptr<BagItem>&) { UIUtility::WaitOpen(); }
}  // namespace kelm
