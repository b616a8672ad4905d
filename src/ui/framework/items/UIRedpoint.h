// Shows a red dot while any of its kinds has something waiting for the player.
#pragma once

#include "engine/scene/Component.h"
#include "hud/RedpointMgr.h"

namespace kelm {

class UIRedpoint : public Component {
 public:
  List<RedpointType> rtypes;
  Ref<Node> icon;

 private:
  void OnShown() override;
  void Refresh();
};

}  // namespace kelm
