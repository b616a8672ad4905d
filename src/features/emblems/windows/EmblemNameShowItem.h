// A cell that shows an emblem with its level and name in the colour of its quality.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class sp2dUILabel;

class EmblemNameShowItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<BaseItemUi> baseItem;
  Ref<sp2dUILabel> name;
};

}  // namespace kelm
