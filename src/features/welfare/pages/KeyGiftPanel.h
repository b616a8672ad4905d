// The welfare window's page of gift codes: the player types a code and redeems it.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class TextInput;

class KeyGiftPanel : public SBasePanel {
 public:
  void GetEvent();

 protected:
  void InitComponent() override;

 private:
  Ref<Button> BGet;
  Ref<TextInput> LInput;
};

}  // namespace kelm
