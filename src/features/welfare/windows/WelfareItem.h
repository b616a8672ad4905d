// A tab of the welfare window: the page's name and its red point, which follows the welfare news while it is shown.
// The events window's tabs are the same with the event pages' points.
#pragma once

#include "base/Dict.h"
#include "features/activities/UINewNotifyEvent.h"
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

 protected:
  // The red points that the tab reads and clears, and the kind of news that changes them.
  virtual Dict<int, bool>& Points() const;
  virtual NotifyType Kind() const { return NotifyType::Welfare; }

 private:
  void OnShown() override;
  bool PointOf(int page) const;

  Ref<sp2dUILabel> LName;
  Ref<Node> Normal;
  Ref<Node> HLight;
  Ref<Node> Point;
};

}  // namespace kelm
