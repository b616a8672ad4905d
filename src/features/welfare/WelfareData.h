// The state of the welfare events.
#pragma once

#include "base/Object.h"

namespace kelm {

class WelfareData : public Object {
 public:
  static WelfareData& Instance();
  void OnlineGiftInfoReq();

  void OpenPurchase();
};

}  // namespace kelm
