// The page and the sub-page on which the social window opens.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinSocialParam : public IWinParam {
 public:
  int parentIndex = 0;
  int childIndex = 0;
};

}  // namespace kelm
