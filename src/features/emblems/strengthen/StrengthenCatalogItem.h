// A sub-topic of the strengthen guide's catalogue.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class StrengthenCatalogItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> title1;
  Ref<sp2dUILabel> title2;
  Ref<Node> onselect;
  Ref<Node> onunselect;
};

}  // namespace kelm
