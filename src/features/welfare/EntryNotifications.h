// Components on the main screen's entries that know whether their offer is running.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UITodayLimitNotification : public Component {
 public:
  bool isopen = false;
};

class UIFirstRechargeNotification : public Component {
 public:
  bool isopen = false;
};

}  // namespace kelm
