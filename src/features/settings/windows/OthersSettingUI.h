// The settings page for notifications and linked accounts.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class OthersSettingUI : public Component {
 public:
  // Refreshes the page, if it exists.
  static void UpdateUIInfo();
};

}  // namespace kelm
