// The texts of quests.
#pragma once

#include <string>

namespace kelm {

class TaskStatic {
 public:
  static std::string Dlg(const std::string& text);
  static std::string getTaskmsg(int id, const std::string& fallback, const std::string& value);
};

}  // namespace kelm
