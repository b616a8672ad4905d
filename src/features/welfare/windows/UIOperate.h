// The events window (41): the event pages' tabs and panels.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class UIOperate : public IWin {
 public:
  // The tab that the next opening chooses; WelfareData sets it before it opens the window.
  static inline int DefaultOpenIndex = 0;
};

}  // namespace kelm
