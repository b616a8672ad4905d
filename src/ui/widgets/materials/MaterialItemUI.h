// The slot of a cost: the pieces held over the pieces needed, coloured by whether they suffice, and a tip that offers
// where to get more.
#pragma once

#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class MaterialItem;

class MaterialItemUI : public BaseItemUi {
 public:
  using BaseItemUi::BindData;
  void BindData(const Any& data) override;
  void ShowTip() override;
  // The count's text for a material.
  static std::string CountText(const MaterialItem& material);

  // Installed by the owner after binding; false keeps the tip shut.
  Delegate<bool()> isShowTips;

 private:
  Ptr<MaterialItem> materialItem;
};

}  // namespace kelm
