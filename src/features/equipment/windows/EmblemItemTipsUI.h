// The tip of an emblem suit.
#pragma once

#include "ui/framework/tips/BaseTipsUi.h"

namespace kelm {

class EmblemItemTipsUI : public BaseTipsUi {
 public:
  void RefreshData(int suitId);
};

}  // namespace kelm
