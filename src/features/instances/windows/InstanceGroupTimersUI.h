// The entries left today of an instance group, or of its instance where the group sets no limit; with none left, the
// item that buys another entry and how many the bag holds.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class InstanceGroupItem;
class InstanceItem;
class sp2dUILabel;

class InstanceGroupTimersUI : public Component {
 public:
  void Show(const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& instance);
  void ItemChange(const Any& change);

  Ref<sp2dUILabel> freeTimesObj;
  Ref<BaseItemUi> itemObj;

 private:
  void OnShown() override;

  Ptr<InstanceGroupItem> m_data;
  Ptr<InstanceItem> m_instanceItem;
  Ptr<BagItem> lastItem;
};

}  // namespace kelm
