// What the mall window is opened with. The auction house and the rename window take it too.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

// The tabs of the mall window in order; a main-mall page's tab is its priority less one.
enum class MallTypeIndex { Sales, Material, Sundries, Fashion, Ride, BindDiamond };

class WinMallParam : public IWinParam {
 public:
  int m_Type = 0;    // The tab, a MallTypeIndex.
  int m_ItemId = 0;  // The item whose offer is chosen; 0 for none.
};

}  // namespace kelm
