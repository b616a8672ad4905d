// The gem compose page of the equipment window.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GemComposeUI : public Component {
 public:
  // Forgets the gem chosen last time.
  void Clear();
};

}  // namespace kelm
