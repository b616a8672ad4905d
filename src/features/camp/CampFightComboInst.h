// Shows a streak of kills in a fight between the camps.
#pragma once

namespace kelm {

class CampFightComboInst {
 public:
  static void TryClose();
};

}  // namespace kelm
