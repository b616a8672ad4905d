// Whom the interaction menu is about, and where it hangs.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class SocialItem;

class WinInteractUIParam : public IWinParam {
 public:
  int interactType = 0;
  int anchor = 0;
  Ptr<SocialItem> item;
};

}  // namespace kelm
