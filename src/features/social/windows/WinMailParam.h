// What the mail window is opened with.
#pragma once

#include "ui/framework/IWinParam.h"

namespace kelm {

class WinMailParam : public IWinParam {
 public:
};

}  // namespace kelm
