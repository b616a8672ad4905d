// Carries another node along with its own: each frame the servant stands where this node stands. Turns are not
// followed.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TFTrackTF : public Component {
 public:
  Ref<Node> Servant;

 private:
  void Update() override;
  void OnDestroyed() override;
};

}  // namespace kelm
