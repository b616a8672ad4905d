// Opens windows by their keys.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ShortKeyUI : public Component {
 public:
  // Whether the keys of combat and movement may act now.
  static bool canFightKey();

 private:
  void Update() override;
};

}  // namespace kelm
