// One condition of a marriage application in the conditions window, with its tick, cross or question mark.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class MarryItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> desc;
  Ref<Node> showtrue;
  Ref<Node> showfalse;
  Ref<Node> showQ;
};

}  // namespace kelm
