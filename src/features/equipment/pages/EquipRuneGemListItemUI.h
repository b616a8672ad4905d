// A place of the rune page's list: a rune, whose tip offers to set it or combine it, or an empty place.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
enum class ItemOpType;

class EquipRuneGemListItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void bgItem_OnClick();
  void OpRetn(ItemOpType operation, const Any& param);

  Ptr<BagItem> bagItem;

 private:
  Ref<BaseItemUi> gemItemUi;
  Ref<Button> bgItem;
};

}  // namespace kelm
