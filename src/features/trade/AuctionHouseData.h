// What the client knows of the auction house.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class BagItem;

class AuctionHouseData : public ISingleton<AuctionHouseData> {
 public:
  // Opens the window, at that item unless the id is 0.
  void OpenAuction(int itemId);
  static AuctionHouseData& Instance();
  // Opens the sale view with that item chosen.
  void JumpToSell(const Ptr<BagItem>& item);
};

}  // namespace kelm
