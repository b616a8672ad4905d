// A material of the material compose pop-up: what is held and needed, and a plus on a material that can be made.
#pragma once

#include "features/bag/windows/materials/MaterialItemUI.h"

namespace kelm {

class Button;

class MaterialComposeItemUI : public MaterialItemUI {
 public:
  using MaterialItemUI::BindData;
  void BindData(const Any& data, int index) override;
  void plusBtn_OnClick();

 private:
  Ref<Button> plusBtn;
  Ref<Node> plusObj;
  Any bound;
};

}  // namespace kelm
