// The day's activities, and the points that they earn.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GeneralActivityMgr : public ISingleton<GeneralActivityMgr> {
 public:
  void RequestActivityInfo();
  int totalActivity() const;
  bool IsRewradRecvd(int index) const;
  void RequestRewardInfo(int index);

  int huoYuedu = 0;
};

}  // namespace kelm
