/*
 * Passes the answer to a gift on to BagGiftMrg unless it was refused.
 */
#include "net/Replies.h"
#include "features/bag/gifts/BagGiftMrg.h"
#include "protocol/Trade.h"

namespace kelm::LogicNetHandle {

ON_REPLY(OnBagGift, PackageHandselRsp) {
  if (Refused(reply.result())) return;
  BagGiftMrg::Inst().ReceiveGiftItem(reply);
}

}  // namespace kelm::LogicNetHandle
