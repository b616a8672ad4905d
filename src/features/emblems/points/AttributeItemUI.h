// A cell of the attribute point window's list: an attribute's name and value, and what the plan adds to it.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;

class AttributeItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> m_CurValue;
  Ref<sp2dUILabel> m_AddValue;
};

}  // namespace kelm
