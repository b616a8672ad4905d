// A line of text in a list of attributes.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class PlayerAttrTextItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> text;
};

}  // namespace kelm
