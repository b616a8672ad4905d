// The main display.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class MainUI : public IWin {
 public:
  // True shows the first layer of buttons, and false the second.
  void HandlerActive(bool first);
  bool IsSecondLayerShown() const;

  static inline Ref<Node> mainEffectObj;
};

}  // namespace kelm
