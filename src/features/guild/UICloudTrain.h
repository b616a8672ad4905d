// The entry window of the guild's cloud train, the timed guild dungeon.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class UICloudTrain : public IWin {
 public:
  static constexpr int activityId = 530200005;
};

}  // namespace kelm
