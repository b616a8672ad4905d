// An object of a plot that carries its own camera flights below it: hidden until it is played, then shown with the
// scene camera on its paths once no map load holds the plot.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class TimeUnit;

class PlotAniOne : public Component {
 public:
  // Loaded ahead, it stays hidden and still.
  void Init(bool preload);
  void Tick();

 private:
  void OnDestroyed() override;

  Ref<TimeUnit> mTimeUnit;
};

// Puts the scene camera on every path below the node, to ride it once it shows.
void StartCameraPaths(Node& root);
// Starts the rides of the paths below the node that are not under way.
void PlayCameraPaths(Node& root);

}  // namespace kelm
