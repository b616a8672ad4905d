// A material of the material compose pop-up: what is held and needed, and a plus on a material that can be made. Its
// button tells the pop-up, which puts a makeable material on the chain and opens the sources of any other.
#pragma once

#include "ui/widgets/materials/MaterialItemUI.h"

namespace kelm {

class MaterialComposeItemUI : public MaterialItemUI {
 public:
  using MaterialItemUI::BindData;
  void BindData(const Any& data, int index) override;
  void plusBtn_OnClick();

 private:
  Ref<Node> plusObj;
  Any bound;
};

}  // namespace kelm
