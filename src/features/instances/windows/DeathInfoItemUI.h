// One death of the log.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class DeathInfoItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<sp2dUILabel> time;
  Ref<sp2dUILabel> content;
};

}  // namespace kelm
