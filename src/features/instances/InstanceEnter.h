// The enter button of a window that offers instances: the checks before the request, and the wait while the player
// leaves a team for an instance that is entered alone. The window calls Register when shown and UnRegister when hidden.
#pragma once

#include "base/Any.h"
#include "base/Ptr.h"

namespace kelm {

class InstanceGroupItem;
class InstanceItem;

class InstanceEnter : public Object {
 public:
  void Register();
  void UnRegister();
  void Enter(const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& instance);
  void EnterInstance();

  Ptr<InstanceGroupItem> mItem;
  Ptr<InstanceItem> mData;
  int mtype = -1;  // 1 while waiting for the player to have left the team

 private:
  void TeamCallback(const Any& change);
};

}  // namespace kelm
