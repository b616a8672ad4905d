// A relive strip with a price and a count-down line, for a screen that puts one in. Its buttons do nothing.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class ReliveUI : public Component {
 public:
  void SetReliveCost(std::string_view cost);
  void SetReliveTimeTip(int seconds);
  void SetReliveActive(bool active);
  void ReliveClickEvent() {}
  void LeaveFuBenClickEvent() {}

 private:
  Ref<sp2dUILabel> m_ReliveCost;
  Ref<sp2dUILabel> m_ReliveTimeTip;
};

}  // namespace kelm
