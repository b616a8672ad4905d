// What the mail window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinMailParam : public IWinParam {
 public:
  bool write = false;  // opens on a new letter
};

}  // namespace kelm
