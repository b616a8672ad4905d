// Where the activity instances are launched from: it opens the instance group window of the single-player activity
// groups in its place.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class InstanceGroupItem;
class InstanceGroupParam;

class ActivityInstanceUI : public Component {
 public:
  ActivityInstanceUI();

  void ShowInstanceGroup();
  // The choice of a group needs nothing of it.
  void SelGroupRetn(const Ptr<InstanceGroupItem>& group);

  Ref<Node> instanceGroupPos;

 private:
  void OnShown() override;

  Ptr<InstanceGroupParam> param;
};

}  // namespace kelm
