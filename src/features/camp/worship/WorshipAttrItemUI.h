// One attribute that a god raises: its name, and its value with the god's part of it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class WorshipAttrItemUI : public Component {
 public:
  void BindData(const std::string& name, const std::string& value);

 private:
  Ref<sp2dUILabel> m_name;
  Ref<sp2dUILabel> m_value;
};

}  // namespace kelm
