// What the plague's result window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class PlagueWinResult : public IWinParam {
 public:
  int campID = 0;  // the camp that won
};

}  // namespace kelm
