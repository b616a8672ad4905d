// Reveals the text of its node letter by letter, like a typewriter. Blanks take no time.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ui_char_tick_show : public Component {
 public:
  void idx_add();

  float interval = 0.2f;

 private:
  void OnShown() override;
  void OnHidden() override;

  int showidx = 0;
};

}  // namespace kelm
