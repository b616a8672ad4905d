// A water surface that feet can find. Its children, named by number, are the points of its course.
#pragma once

#include "engine/scene/Component.h"
#include "world/presentation/scenery/Guides.h"

namespace kelm {

class River : public Component {
 public:
  Guides GetGuides() const;

  // How the mesh was made. These only travel with the map.
  float Width = 2;
  float SegmentInterval = 5;
  int Rows = 4;
  int AlphaLeft = 0;
  int AlphaRight = 0;
  int AlphaUp = 0;
  int AlphaDown = 0;
  bool UvProj = false;
  bool NeedUpdate = false;

 private:
  void OnStarted() override;
};

class RiverNavPoint : public Component {
 public:
  // A ball that looks the same size from wherever the eye is.
  Guides GetGuides(Vec3 eye) const;

  float widthScale = 1;
};

}  // namespace kelm
