// Plot steps made by hand, as the authoring tool writes them, for the tests and benchmarks that play plots of their
// own.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "protocol/Plot.h"

namespace kelm::plot_steps {

inline ProtoBuf::Vector3DB At(Vec3 point) {
  ProtoBuf::Vector3DB v;
  v.set_x(point.x);
  v.set_y(point.y);
  v.set_z(point.z);
  return v;
}

// A step of the type, at its time point in seconds from the plot's start.
inline ProtoBuf::PlotStepDB Step(ProtoBuf::EPlotStepType type, float at) {
  ProtoBuf::PlotStepDB step;
  step.set_Index(1);
  step.set_StepType(static_cast<uint32_t>(type));
  step.set_TimePoint(at);
  return step;
}

}  // namespace kelm::plot_steps
