// Put on a panel that opens over a window with figures in it. The figures are drawn above the whole interface, so
// while the panel is shown they stand aside, those that come meanwhile as well.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class FiguresAside : public Component {
 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
