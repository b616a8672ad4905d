// A red dot that is lit while a new title waits to be seen.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TitleRedControl : public Component {
 public:
  void UpdateRedTitle(const Any& param);

  Ref<Node> redObject;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnShown() override;
};

}  // namespace kelm
