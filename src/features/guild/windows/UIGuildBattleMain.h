// The heads-up panel of the lost-city battle: the time left, the scores and the holding guild's badge.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class UIGuildBattleMain : public SBasePanel {
 public:
  // Shows the panel again after the player's relive.
  void Visible();
};

}  // namespace kelm
