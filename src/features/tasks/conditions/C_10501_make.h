// Making things with a life skill: the tracker names the craft, and a tap routes to the NPC who teaches it.
#pragma once

#include "features/tasks/conditions/GrowthKind.h"

namespace kelm {

class C_10501_make : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override;
};

}  // namespace kelm
