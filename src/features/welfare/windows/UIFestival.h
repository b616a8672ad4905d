// The window of a festival's pages.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class UIFestival : public IWin {
 public:
  // Opens the window; asked is whether the player pressed for it, or the server offered it.
  static void Show(bool asked);
};

}  // namespace kelm
