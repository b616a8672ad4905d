// What the mail window is opened with: the inbox, or a letter to someone.
#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinMailParam : public IWinParam {
 public:
  bool write = false;   // opens on a new letter
  uint64_t target = 0;  // to whom, on a new letter
  std::string targetName;
};

}  // namespace kelm
