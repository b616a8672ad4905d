// One option of an NPC dialog strip: its caption and what pressing it does.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace kelm {

class Button;

class NormalButtonItemData : public Object {
 public:
  std::string label;
  Delegate<void(Ref<Button>)> action;  // may be none
};

}  // namespace kelm
