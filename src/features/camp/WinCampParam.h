// The page that the camp window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinCampParam : public IWinParam {
 public:
  int page = 0;
};

}  // namespace kelm
