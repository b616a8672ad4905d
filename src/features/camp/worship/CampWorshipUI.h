// The worship window of a god statue: the god, the player's devotion and what it gives on the left; the offerings
// and the worship button on the right. The camera turns to the statue while it is open.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class WorshipLeftUI;
class WorshipRightUI;

class CampWorshipUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void UnRegister() override;
  void CloseBtn();

 private:
  Ref<WorshipLeftUI> left;
  Ref<WorshipRightUI> right;
};

}  // namespace kelm
