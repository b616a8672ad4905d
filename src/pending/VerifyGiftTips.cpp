/*
 * Takes a node and two items and shows no tip.
 */
#include "features/trade/windows/VerifyGiftTips.h"

namespace kelm {

void VerifyGiftTips::ShowFor(const Ref<Node>&, const Ptr<SocialItem>&, const Ptr<BagItem>&) {}

}  // namespace kelm
