// A row of the gem list: a gem with its attribute, the title of a gem type with the count held, or the note that
// none of a type is held, whose tap shows where to find some.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Node;
class TreeTitleUI;
class sp2dUILabel;
enum class ItemOpType;
struct EquipNoGemItem;

class EquipGemListItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void bgItem_OnClick();
  void OpRetn(ItemOpType operation, const Any& param);

  Ptr<BagItem> bagItem;
  Ptr<EquipNoGemItem> noGemItem;
  int subType = -1;

 protected:
  void OnShown() override;

 private:
  void Rebind(const Any&);
  void Inlay(const Ptr<BagItem>& gem);
  void InlayRune(const Ptr<BagItem>& rune);

  Ref<BaseItemUi> gemItemUi;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> attriObj;
  Ref<sp2dUILabel> titleTxtObj1;
  Ref<sp2dUILabel> titleTxtObj2;
  Ref<TreeTitleUI> tileUI;
  Ref<Node> titleObj;
  Ref<Node> noItemObj;
  Ref<Node> itemObj;
};

}  // namespace kelm
