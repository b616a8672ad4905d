// The window of a conversation with an NPC.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class NPCdlgUI : public IWin {
 public:
  static void ShowMsg();
};

}  // namespace kelm
