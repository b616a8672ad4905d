// What the instance window opens on.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class InstanceParam : public IWinParam {
 public:
  int instanceID = 0;     // the instance of the player's room
  int showType = 0;       // 0 lists the single-player activity groups, any other value the multi-player ones
  int groupID = 0;        // the group to show, or 0
  bool isInRoom = false;  // the player is in a room of instanceID
};

}  // namespace kelm
