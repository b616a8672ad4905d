// Opens windows by their keys.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ShortKeyUI : public Component {
 private:
  void Update() override;
};

}  // namespace kelm
