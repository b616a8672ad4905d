// What the client knows of the auction house.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class AuctionHouseData : public ISingleton<AuctionHouseData> {
 public:
  // Opens the window, at that item unless the id is 0.
  void OpenAuction(int itemId);
  static AuctionHouseData& Instance();
};

}  // namespace kelm
