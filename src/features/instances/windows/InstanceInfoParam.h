// What the instance information window opens on.
#pragma once

#include "base/Ref.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class InstanceItem;
class Node;

class InstanceInfoParam : public IWinParam {
 public:
  int type = 0;  // 0 bare; 1 with the close button; 2 with the close button and the backdrop
  Ptr<InstanceItem> data;
  Ref<Node> parent;  // where the window places itself, or nothing
};

}  // namespace kelm
