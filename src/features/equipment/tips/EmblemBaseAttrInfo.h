// A row of an emblem's attributes: the name and the amount.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class EmblemBaseAttrInfo : public BaseItem {
 public:
  using BaseItem::BindData;
  // Takes an Attr; with none the row hides.
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> attrName;
  Ref<sp2dUILabel> attrValue;
};

}  // namespace kelm
