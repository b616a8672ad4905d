// A teleporter's marker on the minimap.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Sprite;

class sp2dTeleport : public Component {
 public:
  // Only a teleporter that leads to no map can be `hidden`.
  void SetToMapID(int mapId, bool hidden);
  void SetSprite(std::string_view name);

 private:
  void OnDestroyed() override;

  Ref<Sprite> obj;
};

}  // namespace kelm
