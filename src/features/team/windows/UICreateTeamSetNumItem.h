// One level of a level picker.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class UICreateTeamSetNumItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

 private:
  Ref<sp2dUILabel> txtObj;
};

}  // namespace kelm
