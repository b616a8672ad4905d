// The conditions window of a marriage application: each condition with whether it is met, and the button that sends
// the application when all are.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class ItemContainer;

class MarryMsgUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void ReShow() override;

  void Confirm();
  void Cancel();

 private:
  void ShowConditions();

  Ref<ItemContainer> container;
  Ref<Button> okButton;
};

}  // namespace kelm
