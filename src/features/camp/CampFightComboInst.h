// Shows the player's kill streaks in the camp war: each number pops up over the main screen, holds for a second and
// fades. Numbers wait here until the overlay's template has loaded.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

class CampFightComboUI;

class CampFightComboInst : public UIprefabData<CampFightComboInst, CampFightComboUI> {
 public:
  static void addText(const std::string& text);
  // Drops what waits and what shows, and hides the overlay; at every scene load.
  static void TryClose();

 private:
  void onUpdateData() override;

  List<std::string> _texts;
};

}  // namespace kelm
