// Items that a giver NPC hands the player, who then hands them in at the task's submit NPC.
#pragma once

#include "features/tasks/conditions/HandInKind.h"

namespace kelm {

class C_504_subitemnpcgive : public HandInKind {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  bool CanChange(int cId, TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  void Dotracker(TaskComplex& tc) override;
  bool changeNeedTracker() override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;

  // Whether talking to NPC cId hands the items in at once, without the task's lines.
  bool isSubNPCAction(int cId, const TaskComplex& tc);
};

}  // namespace kelm
