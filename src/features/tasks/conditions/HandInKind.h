// What the two hand-in conditions that count the bag share: progress is what the server has taken so far plus what
// the bag holds, and once that is enough the player goes to the submit NPC, or hands in on the spot when the task has
// none.
#pragma once

#include "features/tasks/kinds/TaskType.h"

namespace kelm {

class HandInKind : public TaskType {
 public:
  int getCurVale(const TaskComplex& tc) override;
  // Keeps the tracker's count in step with the bag; never ends the pass.
  bool MoveUpdate(TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
  bool canComplete(const TaskComplex& tc) override;
  bool canPlayerCompleteEffect() override;

 protected:
  static int InBag(const TaskComplex& tc);
  // What the server has taken counts: the bag need only hold the rest.
  static bool StillShort(const TaskComplex& tc);
  // Enough is held: to the submit NPC, else the hand-in here, else the message that nothing can be handed in.
  void HandIn(TaskComplex& tc);
};

}  // namespace kelm
