// The confirmation of a gift: the giving cost and a message to go with it, then the request.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class SocialItem;

class VerifyGiftTips : public Component {
 public:
  // Shows the panel for that friend and item.
  static void ShowFor(const Ref<Node>& host, const Ptr<SocialItem>& receiver, const Ptr<BagItem>& item);
};

}  // namespace kelm
