// A row of the refine page's scroll choice: one kind of scroll with what the bag holds of it, and whether it is the
// chosen one. A second tap on the chosen row unselects it.
#pragma once

#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class MaterialItem;
class MaterialItemUI;
class sp2dUILabel;

struct EquipRealRefineSelItemData : Object {
  Ptr<MaterialItem> itemInfo;  // the scroll, needed once
  bool sel = false;
};

class EquipRealRefineSelItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  bool IsCanSelected() override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<MaterialItemUI> iteminfo;
  Ref<Node> sel;
  Ref<sp2dUILabel> descObj;
};

}  // namespace kelm
