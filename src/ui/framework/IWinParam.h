// The base of what a window is opened with. A window's own parameter class stands in its header.
#pragma once

#include "base/Delegate.h"
#include "ui/framework/WinID.h"

namespace kelm {

class IWinParam : public Object {
 public:
  // Called when the player closes the window through IWin::CloseWindow, before it closes.
  Delegate<void(WinID)> m_cbCloseWin;
  // For the windows that want it; the framework never calls it.
  Delegate<void(WinID)> m_cbLoadWin;
};

}  // namespace kelm
