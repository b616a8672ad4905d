// The list of the task window.
#pragma once

namespace kelm {

class TaskListUI {
 public:
  // Either starts the next display afresh: the first group opens at the top with its first task selected.
  static inline bool hasChangeScene = false;
};

}  // namespace kelm
