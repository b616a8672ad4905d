// A gem set into the piece on the gem page: its name and level, and what it adds to the piece, less when the gem is
// finer than the piece can use in full.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagCommonItem;
class sp2dUILabel;

class EquipGemAttriItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

  Ptr<BagCommonItem> bagItem;

 private:
  Ref<sp2dUILabel> titleObj;
  Ref<sp2dUILabel> attrObj;
};

}  // namespace kelm
