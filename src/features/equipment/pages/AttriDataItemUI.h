// An attribute row of the refine page: its value now, what the next level adds, and the value it then reaches,
// unless the piece is at its cap.
#pragma once

#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class AttriDataItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> attriNameObj;
  Ref<sp2dUILabel> valueObj;
  Ref<sp2dUILabel> addValueObj;
  Ref<sp2dUILabel> nextValueObj;
  Ref<Node> arrwowObj;
};

}  // namespace kelm
