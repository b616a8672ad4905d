// Items that a giver NPC hands the player, who then hands them in at the task's submit NPC. Progress is what the
// server has taken so far plus what the bag holds.
#pragma once

#include "features/tasks/TaskType.h"

namespace kelm {

class C_504_subitemnpcgive : public TaskType {
 public:
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  int getCurVale(const TaskComplex& tc) override;
  bool CanChange(int cId, TaskComplex& tc) override;
  bool TryChange(int cId, TaskComplex& tc) override;
  void Dotracker(TaskComplex& tc) override;
  bool MoveUpdate(TaskComplex& tc) override;
  bool changeNeedTracker() override;
  bool relationID(const TaskComplex& tc, int sceneConfigId) override;
  std::string mapName(const TaskComplex& tc) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
  bool canComplete(const TaskComplex& tc) override;
  bool canPlayerCompleteEffect() override;

  // Whether talking to NPC cId hands the items in at once, without the task's lines.
  bool isSubNPCAction(int cId, const TaskComplex& tc);
};

}  // namespace kelm
