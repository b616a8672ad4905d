// Marks a window that may wear the decoration.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIDecorator : public Component {
 public:
  bool IsOpen() const { return true; }
  // Puts the decoration on, for trying it out.
  void Editor_Load();

  std::string path = "UI/Prefab/UIDecorator";
};

}  // namespace kelm
