// Gives items from the bag to a friend, a limited number of times a day. The day's count is the server's, as its last
// answer to a gift said.
#pragma once

#include <cstdint>
#include <string>

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagItem;

class BagGiftMrg : public ISingleton<BagGiftMrg> {
 public:
  void RequestGiftItem(uint32_t gid, uint64_t receiver, const std::string& message);
  void ReceiveGiftItem(const ProtoBuf::PackageHandselRsp& reply);
  // The pieces that one gift hands over: a whole stack for an item that is given only so.
  static int GetGiftCount(const BagItem& item);
  // The gifts that a day allows, more with a month card.
  static int DailyLimit();
  static bool HasMonthCard();

  uint64_t giftObj = 0;  // The friend the gift window is open for.
  int presentCount = 0;  // Gifts made today.
};

}  // namespace kelm
