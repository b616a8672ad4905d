// The window of the legend equipment's sale.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class UILegendEquip : public IWin {
 public:
  // Opens the window; asked is whether the player pressed for it, or the server offered it.
  static void Show(bool asked);
};

}  // namespace kelm
