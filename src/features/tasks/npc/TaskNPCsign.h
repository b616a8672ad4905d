// The task signs over the NPCs, and which task-only NPCs are shown: rebuilt from the task lists whenever they change.
#pragma once

#include "base/Dict.h"
#include "features/tasks/enumTaskStatus.h"

namespace kelm {

class TaskItemData;

class TaskNPCsign {
 public:
  // Rebuilds, when the lists have changed since the last time.
  void update();
  // Writes the NPC's sign level when it has one.
  void status(int npcId, enumTaskStatus& level) const;
  bool visiNPC(int npcId) const;

  bool needupdate = false;

 private:
  void Scan(const TaskItemData& task);
  void Add(int npcId, enumTaskStatus level);

  Dict<int, enumTaskStatus> _data;
  Dict<int, bool> _visi;
};

}  // namespace kelm
