// The window of a conversation with an NPC.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class NPCdlgUI : public IWin {
 public:
  // Shows the guild battle's panel in the dialogue.
  void ShowGuildBattleDialog();
  static void ShowMsg();
};

}  // namespace kelm
