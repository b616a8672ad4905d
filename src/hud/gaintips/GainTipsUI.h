// A window that takes the notices of the gains library one every tenth of a second, and floats each up as a pop-up.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class GainTipsItem;
class GainTipsShowUI;

class GainTipsUI : public IWin {
 public:
  void ShowItem(GainTipsItem& notice);

 private:
  void Update() override;

  Ref<GainTipsShowUI> showItem;  // The pop-up that each notice copies.
  float time = 0;
};

}  // namespace kelm
