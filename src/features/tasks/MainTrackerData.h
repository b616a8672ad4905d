// One entry of the main screen's tracker: a task, the dungeon's pursuit or an activity, as the tracker shows it.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "base/Object.h"

namespace kelm {

class MainTrackerData : public Object {
 public:
  // Keeps the state for a cell that binds the entry later, and tells the bound cell at once.
  void UpdateView(uint32_t state);

  uint64_t id = 0;
  Any data;  // the TaskItemData of a task entry
  std::string typeName;
  std::string typeTitle;
  std::string name;
  std::string state;
  std::string map;
  uint64_t acceptTime = 0;         // server seconds
  int totalTime = 0;               // seconds; above 0 for a timed entry
  List<std::string> trackerbar;    // one rich text per condition line
  List<std::string> trackerState;  // the count of each line
  Delegate<void(const Ptr<MainTrackerData>&)> selectedAction;
  Delegate<void(const Ptr<MainTrackerData>&, uint32_t)> viewUpdate;  // set by the cell that shows the entry
  uint32_t lastState = 0;
};

}  // namespace kelm
