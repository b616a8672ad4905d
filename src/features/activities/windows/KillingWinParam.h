// What the hunt's window opens on: the rumour of the hunt, its boss's drops and the box that it rewards.
#pragma once

#include <string>

#include "ui/framework/IWinParam.h"

namespace kelm {

class KillingWinParam : public IWinParam {
 public:
  std::string rumor;
  int mosterID = 0;  // the hunted monster; the window does not show it
  int goodsID = 0;   // the item that holds the reward box
  int dropID = 0;    // the boss's drop row
};

}  // namespace kelm
