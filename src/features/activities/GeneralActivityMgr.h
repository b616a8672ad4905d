// The day's activities, and the points that they earn.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

// One of the day's activities, as the server reports it.
class GeneralActivityActivityData : public Object {
 public:
  bool isOpenAndInTime() const;
  // Its time of the day is over.
  bool isFinishGoTime() const;

  int id = 0;
  int progress = 0;
};

class GeneralActivityActivityDataLibrary : public Object {
 public:
  Ptr<GeneralActivityActivityData> GetItemByID(int id) const;
};

class GeneralActivityMgr : public ISingleton<GeneralActivityMgr> {
 public:
  void RequestActivityInfo();
  int totalActivity() const;
  // The player's instances have come.
  void InstanceRetn();
  bool IsRewradRecvd(int index) const;
  void RequestRewardInfo(int index);

  int huoYuedu = 0;
  Ptr<GeneralActivityActivityDataLibrary> ActivityDataLib = New<GeneralActivityActivityDataLibrary>();
};

}  // namespace kelm
