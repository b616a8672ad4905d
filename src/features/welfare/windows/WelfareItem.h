// A tab of the welfare window: the page's name and its red point, which follows the welfare news while it is shown.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class WelfareItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void OnDataChange(const Any& payload);

  int id = 0;

 private:
  void OnShown() override;

  Ref<sp2dUILabel> LName;
  Ref<Node> Normal;
  Ref<Node> HLight;
  Ref<Node> Point;
};

}  // namespace kelm
