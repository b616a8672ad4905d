// What the window in which the player writes a firework's greeting is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinFireworkParam : public IWinParam {
 public:
  int m_ItemId = 0;  // The firework.
};

}  // namespace kelm
