// A line of text in an emblem panel's list, which keeps its data as any cell does.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class EmblemAttriItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> attribute;
};

}  // namespace kelm
