// Turns the phases that the window stack reports into the window manager's operations.
#pragma once

#include "ui/framework/UIStack.h"

namespace kelm {

class UIStateMgr : public Object {
 public:
  void Init();

 private:
  void UIStateRes(enumStackPhase phase, int state);
};

}  // namespace kelm
