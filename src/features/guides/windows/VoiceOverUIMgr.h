// Shows lines of narration, one after another.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class VoiceOverUIMgr : public IWin {
 public:
  static void ShowVoiceOver(const List<int>& lineIds);
};

}  // namespace kelm
