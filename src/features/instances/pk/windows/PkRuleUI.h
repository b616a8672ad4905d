// The rules panel inside the PK window.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class PkRuleUI : public Component {
 public:
  void SetEnable(bool enable);
  void OnclickClose();

 protected:
  void OnShown() override;

 private:
  Ref<sp2dUILabel> rule;
  Ref<sp2dUILabel> mode;
  Ref<sp2dUILabel> explain;
  bool m_filled = false;
};

}  // namespace kelm
