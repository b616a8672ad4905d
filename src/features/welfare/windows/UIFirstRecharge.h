// The window of the first top-up's offer.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class UIFirstRecharge : public IWin {
 public:
  // Opens the window; asked is whether the player pressed for it, or the server offered it.
  static void Show(bool asked);
};

}  // namespace kelm
