// What the mall window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinMallParam : public IWinParam {
 public:
  int m_Type = 0;  // The page.
  int m_ItemId = 0;
};

}  // namespace kelm
