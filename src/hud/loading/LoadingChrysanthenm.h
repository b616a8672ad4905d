// The busy indicator. Its icon comes late, so that a quick reply causes no flicker.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class LoadingChrysanthenm : public Component {
 public:
  void ShowIcon();

  Ref<Node> iconObj;
  Ref<Node> titleObj;  // Says that the client is reconnecting.

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
