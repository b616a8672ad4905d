// What the instance window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class InstanceParam : public IWinParam {
 public:
  int groupID = 0;   // the group to show, or 0
  int showType = 0;  // 1 shows the group list, 0 the group itself
};

}  // namespace kelm
