// Shows the experience that the player has just gained, as rising numbers over the main screen.
#pragma once

#include <string>

#include "hud/gaintips/GainTipsOverlay.h"

namespace kelm {

class GainExpTipsUI;

class GainExpTipsInst : public GainTipsOverlay<GainExpTipsInst, GainExpTipsUI, std::string> {
 public:
  static void addText(const std::string& text);
};

}  // namespace kelm
