// The entries of the main screen's tracker, and which of them is selected.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class MainTrackerData;

class MainTrackerMgr : public ISingleton<MainTrackerMgr> {
 public:
  // Clears the selection and ends the task action, but not the current move.
  void clearSelectData(bool stopTask);
  // Selects the entry, stops the automatic fight and starts the entry's own run.
  void SetSelectData(const Ptr<MainTrackerData>& entry);
  // The entry's place in the list, or -1.
  static int indexOf(const List<Ptr<MainTrackerData>>& entries, uint64_t id);

  uint64_t selectId = 0;  // 0 for none
  // 1 while the selected entry is a task, 2 for the other kinds.
  static inline int selectType = 0;
  // In the order of the panel.
  List<Ptr<MainTrackerData>> resData;
};

}  // namespace kelm
