// Markers that a plot's author places in a scene to write positions into the steps being authored. The game never
// makes them; they act by themselves once added.
#pragma once

#include "engine/scene/Component.h"

namespace ProtoBuf {
class PlotStepDB;
class Vector3DB;
}  // namespace ProtoBuf

namespace kelm {

// Keeps its node on the ground, and tells the step whether it does.
class TrackSurface : public Component {
 public:
  ProtoBuf::PlotStepDB* Data = nullptr;
  bool Surface = true;

 private:
  void Update() override;
};

// Writes its node's place into the step: the place of a figure, or one way point of a walk.
class TrackTF : public Component {
 public:
  ProtoBuf::PlotStepDB* Data = nullptr;
  ProtoBuf::Vector3DB* V3DB = nullptr;
  int32_t Index = 0;

 private:
  void Update() override;
};

}  // namespace kelm
