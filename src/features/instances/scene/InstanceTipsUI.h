// A short tip that the server sends inside an instance, shown for the seconds it names.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class InstanceTipsUI : public Component {
 public:
  void InstanceRetn(const Any& change);
  void TimeCallback();

 private:
  void OnCreated() override;
  void OnShown() override;

  Ref<sp2dUILabel> contentObj;
};

}  // namespace kelm
