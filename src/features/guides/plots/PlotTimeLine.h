// Plays a scripted plot.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class PlotTimeLine : public Component {
 public:
  // From the start of a plot to its end.
  static inline bool IsRun = false;
};

}  // namespace kelm
