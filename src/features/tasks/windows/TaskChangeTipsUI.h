// The line that floats up when a task's condition advances ("Kill Wild Boar:2/3").
#pragma once

#include <string>

namespace kelm {

class TaskChangeTipsUI {
 public:
  static void addText(const std::string& text);
};

}  // namespace kelm
