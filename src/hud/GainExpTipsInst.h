// Shows the experience that the player has just gained, as rising numbers over the main screen.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class GainExpTipsUI;

class GainExpTipsInst : public UIprefabData<GainExpTipsInst, GainExpTipsUI> {
 public:
  static void addText(const std::string& text);
  // Drops what waits and what shows, and hides the overlay.
  static void TryClose();

 private:
  void onUpdateData() override;
  void close();

  List<std::string> _texts;  // Until the template has loaded.
};

}  // namespace kelm
