// One attribute of a strengthen page: its value now, and what the next level adds unless it is at its maximum.
#pragma once

#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;
struct AttriData;

class EquipstrengthenAttriDataItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  // The two texts of a row.
  static std::string NameText(const AttriData& row);
  static std::string ValueText(const AttriData& row);

 private:
  Ref<sp2dUILabel> attriNameObj;
  Ref<sp2dUILabel> valueObj;
};

}  // namespace kelm
