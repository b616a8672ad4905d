// The guild's errands (training, the trade run, escorting supplies): the server counts, the tracker shows the target
// (finValue_2), and a tap routes to the NPC who offers the errand (param1_3).
#pragma once

#include <string>

#include "features/tasks/conditions/GrowthKind.h"

namespace kelm {

class GuildErrandKind : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
};

}  // namespace kelm
