// Five places to park values on a node.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class DataCache : public Component {
 public:
  Any obj1;
  Any obj2;
  Any obj3;
  Any obj4;
  Any obj5;
};

}  // namespace kelm
