// Swallows all presses while a window's template loads, but never for long.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class UIMask : public Component {
 public:
  static inline Ref<UIMask> Instance;

  void Show();
  void Hide();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
