// A gem of the bag, as the inlay page lists it: its name and level, and what it gives in the piece being inlaid.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagCommonItem;
class sp2dUILabel;

class EquipGemAttriItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ptr<BagCommonItem> bagItem;

 private:
  Ref<sp2dUILabel> titleObj;
  Ref<sp2dUILabel> attrObj;
};

}  // namespace kelm
