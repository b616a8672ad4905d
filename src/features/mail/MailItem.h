// One mail: a received one as the mailbox holds it, or the one the write page is putting together.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

class BagItem;

// The kinds of mail; a mail head's `type` carries the same numbers.
enum class MailType : int32_t { Trade, Normal, Player, System, Pay, Return };

// The currency of a trade mail's price; None is no price. The wire's `sellType` carries the same numbers.
enum class MailTradeType : int32_t { None, Gold, Diamond, BindDiamond };

class MailItem : public Object {
 public:
  // The server's ids are unsigned 32-bit; they are kept bit for bit, so that they go back out as they came.
  int32_t mailID = 0;
  MailType mailType = MailType::Trade;
  std::string title;
  std::string content;
  // Only the mail being written has a price: no reply tells the receiver what a trade mail costs.
  MailTradeType trade = MailTradeType::None;
  int32_t tradeValue = 0;  // gold in copper, or diamonds
  // The attachments: made on first need.
  Ptr<List<Ptr<BagItem>>> item;
  uint64_t sendPlayerID = 0;
  std::string sendPlayerName;
  uint64_t destPlayerID = 0;  // 0 while only a name is known
  std::string destPlayerName;
  int32_t createTime = 0;  // Unix seconds, the low half of the server's value
  int32_t gold = 0;
  int32_t diamond = 0;
  int32_t bindDiamond = 0;
  int32_t arenaScore = 0;
  bool fetch = false;  // the attachment has been taken
  bool state = false;  // read
  bool hasAttachment = false;

  // The attachment list, made if there is none.
  List<Ptr<BagItem>>& Items();
};

}  // namespace kelm
