// A named boss of the goal panel: its name, coloured once it is dead.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class InstanceBossItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> descObj;
};

}  // namespace kelm
