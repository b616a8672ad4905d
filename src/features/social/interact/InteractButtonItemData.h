// One button of the interaction menu: its caption and what it does.
#pragma once

#include <string>

#include "base/Object.h"
#include "features/social/interact/InteractType.h"

namespace kelm {

class InteractButtonItemData : public Object {
 public:
  std::string txt;
  InteractType type = InteractType::Chat;
};

}  // namespace kelm
