#include "features/trade/AuctionHouseData.h"

#include "core/Log.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

// What leads to the auction house was a player's tap, which is told why nothing opens.
void AuctionHouseData::OpenAuction(int) {
  Log::Info("the auction house is not built yet");
  UIUtility::WaitOpen();
}
AuctionHouseData& AuctionHouseData::Instance() { return Inst(); }

void AuctionHouseData::JumpToSell(const Ptr<BagItem>&) {
  Log::Info("the auction house is not built yet");
  UIUtility::WaitOpen();
}
}  // namespace kelm
