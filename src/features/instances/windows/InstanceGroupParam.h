// What the group list window opens on: where it goes, which groups it lists, and whom it tells of the choice.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class InstanceGroupItem;
class Node;

// How an instance group is entered: the groups' `uiEnterType`.
enum class EnterType { NONE = 0, NormalInstance = 1, ActivityOne = 2, ActivityMulti = 3 };

class InstanceGroupParam : public IWinParam {
 public:
  Ref<Node> parent;
  int groupType = 0;  // an EnterType
  int groupID = 0;    // the group to select, 0 for none
  Delegate<void(const Ptr<InstanceGroupItem>&)> selGroupRetn;
};

}  // namespace kelm
