// An animated object of a plot whose children carry camera flights: still and empty until it is played, then its
// animation and the flights start together once no map load holds the plot.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CameraAniStep : public Component {
 public:
  // Loaded ahead, it waits until a step plays it.
  void Init(bool preload);

  bool RunFlag = true;  // nothing waits to start

 private:
  void Update() override;
};

}  // namespace kelm
