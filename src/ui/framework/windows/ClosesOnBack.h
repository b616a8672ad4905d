// Marks the close button of a panel. The back key presses the nearest shown one of the nearest window, so that it
// closes the panel in front and no more: a panel opened over a window before the window itself.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;

class ClosesOnBack : public Component {
 public:
  // Nothing when no marked button within `window` is shown and can be pressed.
  static Ref<Button> NearestIn(const Node& window);
};

}  // namespace kelm
