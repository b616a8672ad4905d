// The bag list embedded beside the worn equipment, in the package window and in the equipment window.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class PlayerDetailsInfoUI;
enum class BagShowType;

class PlayerBagUI : public Component {
 public:
  // Opens the bag list under the page on the tab, in the mode.
  void InitData(int tabIndex, BagShowType type);
  // Opens it again as it was.
  void Reshow();
  // The worn-equipment panel beside the list, if the page has one.
  Ref<PlayerDetailsInfoUI> detail() const;
};

}  // namespace kelm
