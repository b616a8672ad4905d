// Shows the items and the money that the player has just gained, as lines over the main screen.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class GainItemBaseInfo;
class GainItemTipsUI;

class GainItemTipsInst : public UIprefabData<GainItemTipsInst, GainItemTipsUI> {
 public:
  // An item id of 0 shows no icon.
  static void addText(const std::string& text, int itemId);
  // Drops what waits and what shows, and hides the overlay.
  static void TryClose();

 private:
  void onUpdateData() override;
  void close();

  List<Ptr<GainItemBaseInfo>> _texts;  // Until the template has loaded.
};

}  // namespace kelm
