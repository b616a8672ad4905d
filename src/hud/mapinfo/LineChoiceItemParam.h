// One line of the scene, as the line list offers it.
#pragma once

#include <string>

namespace kelm {

struct LineChoiceItemParam {
  float PlayerPer = 0;  // the load, 0 to 1
  bool IsPlayer = false;
  std::string Name;
  int LineId = 0;
};

}  // namespace kelm
