// A scene script opens the windows that belong to a kind of map, and closes all of them when the map is left. A map's
// row names its script's class in `mapInitScript`.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class IScene {
 public:
  virtual ~IScene() = default;
  virtual bool Init() = 0;
  virtual bool UnInit() = 0;
};

class SceneBase : public Component, public IScene {
 public:
  bool Init() override;
  bool UnInit() override;
};

}  // namespace kelm
