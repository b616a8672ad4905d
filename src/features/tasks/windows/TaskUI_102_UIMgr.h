// The bounty board window.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class TaskUI_102_UIMgr : public IWin {
 public:
  // Redraws the window once it exists: after each board reply.
  static void UpdateUI();
};

}  // namespace kelm
