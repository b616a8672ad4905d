// A list cell that shows one line of text.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class EquipStringValue : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& obj) override;

 private:
  Ref<sp2dUILabel> show;
};

}  // namespace kelm
