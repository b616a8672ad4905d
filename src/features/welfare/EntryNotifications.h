// Components on the main screen's entries that know whether their offer is running.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UITodayLimitNotification : public Component {
 public:
  // Shows or hides the entry; shown, it glows while the offer has news.
  void InitView(bool show);
  // The offer has news: the entry glows.
  void Notify();

  bool isopen = false;
};

class UIFirstRechargeNotification : public Component {
 public:
  void InitView(bool show);
  void Notify();

  bool isopen = false;
};

}  // namespace kelm
