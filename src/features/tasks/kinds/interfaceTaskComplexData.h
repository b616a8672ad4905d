// The base of holders of task conditions that are not tasks: the conditions report its ids in their requests.
#pragma once

#include "base/Object.h"

namespace kelm {

class interfaceTaskComplexData : public Object {
 public:
  int id = 0;        // sent in place of a task's dynamic id
  int configId = 0;  // the holder's row
};

}  // namespace kelm
