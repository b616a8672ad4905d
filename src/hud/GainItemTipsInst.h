// Shows the items and the money that the player has just gained, as lines over the main screen.
#pragma once

#include <string>

#include "hud/gaintips/GainTipsOverlay.h"

namespace kelm {

class GainItemBaseInfo;
class GainItemTipsUI;

class GainItemTipsInst : public GainTipsOverlay<GainItemTipsInst, GainItemTipsUI, Ptr<GainItemBaseInfo>> {
 public:
  // An item id of 0 shows no icon.
  static void addText(const std::string& text, int itemId);
};

}  // namespace kelm
