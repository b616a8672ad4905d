// The guild battle's panel of the NPC window.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class UIGuildBattleDialog : public SBasePanel {
 public:
  // Keeps the panel above the models of other windows.
  void AddModelModifyLayer();
};

}  // namespace kelm
