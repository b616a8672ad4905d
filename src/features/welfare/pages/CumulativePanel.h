// The welfare window's page of spending rewards: rewards for the diamonds spent while the event runs.
#pragma once

#include <string>

#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CommonRewardLine;
class ListItemContainer;
class Node;
class sp2dUILabel;

class CumulativeItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();

 private:
  Ref<sp2dUILabel> LCost;
  Ref<Button> BGet;
  Ref<Node> Got;
  Ref<CommonRewardLine> Line;
  int ConditionId = 0;
};

class CumulativePanel : public SBasePanel {
 public:
  void ListEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LTotalCost;
  Ref<ListItemContainer> LI;
  std::string LTotalCostStr;
};

}  // namespace kelm
