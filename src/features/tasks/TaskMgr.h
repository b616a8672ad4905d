// Holds the player's tasks.
#pragma once

#include <cstdint>
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/tasks/TaskNPCsign.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskItemData;

class TaskMgr : public ISingleton<TaskMgr>, public IModule {
 public:
  // Drives whatever the player does by themselves: routes and the tracked task.
  void Update() override;
  void LevelUp(uint32_t level, uint32_t oldLevel);
  void campChange();
  void GetAllTask(bool mustSend);
  enumTaskStatus GetStatusWithNPC(int npcId, bool g) const;
  // True if it has offered the main button.
  bool MoveUpdate();
  // Whether an accepted task still needs that row.
  bool relationID(int configId) const;
  TaskNPCsign _nsign;
  Ptr<TaskItemData> GetTask(uint64_t id, bool includeReceivable = false) const;

  static inline int reqStatus = 0;
};

}  // namespace kelm
