// One entry of the main screen's tracker: a task, the dungeon's pursuit or an activity, as the tracker shows it.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

class TaskItemData;

class MainTrackerData : public Object {
 public:
  // The task of a task entry, else none.
  Ptr<TaskItemData> _task() const;
  void inittracker();
  // Keeps the state for a cell that binds the entry later, and tells the bound cell at once.
  void UpdateView(uint32_t state);

  int id = 0;
  Any data;  // the TaskItemData of a task entry, the dungeon entry, or an activity's stage as an int
  std::string typeName;
  std::string typeTitle;
  std::string name;
  std::string state;
  std::string map;
  uint64_t acceptTime = 0;         // server seconds
  int totalTime = 0;               // seconds; above 0 for a timed entry
  List<std::string> tracker;       // the plain text of each target
  List<std::string> trackerbar;    // one rich text per target
  List<std::string> trackerState;  // the count of each target
  Delegate<void(const Ptr<MainTrackerData>&)> selectedAction;
  Delegate<void(const Ptr<MainTrackerData>&, uint32_t)> viewUpdate;  // set by the cell that shows the entry
  uint32_t lastState = 0;
};

}  // namespace kelm
