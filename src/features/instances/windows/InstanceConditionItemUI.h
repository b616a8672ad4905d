// A star condition of an instance: its text, with the mark shown once it is met.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class InstanceConditionItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

  Ref<Node> selectedObj;
  Ref<Node> normalObj;
  Ref<sp2dUILabel> descObj;
};

}  // namespace kelm
