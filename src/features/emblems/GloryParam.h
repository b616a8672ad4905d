// How the fame window is opened: which of its pages comes first.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class GloryParam : public IWinParam {
 public:
  int type = 0;
};

}  // namespace kelm
