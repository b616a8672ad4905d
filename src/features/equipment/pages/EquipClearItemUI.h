// A row of the scrutiny page: the present attribute with its lock and how near its best it is, the rolled attribute
// beside it, or the cost of unlocking a closed slot.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

struct AttriData;
class Button;
class Node;
class ProgressBar;
class RichText;
class Sprite;
class sp2dUILabel;
struct EquipClearAttr;

class EquipClearItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void lockBtn1_OnClick();

  Ptr<EquipClearAttr> item_;

 private:
  void ShowAttribute(const AttriData& attribute, const Ref<sp2dUILabel>& name, const Ref<ProgressBar>& progress,
                     const Ref<sp2dUILabel>& value);

  Ref<Button> lockBtn1;
  Ref<Node> attriGroup1;
  Ref<sp2dUILabel> attriObj1;
  Ref<ProgressBar> progressObj1;
  Ref<sp2dUILabel> valueObj1;
  Ref<Sprite> lockObj1;
  Ref<Sprite> lockBgObj;
  Ref<Node> contentObj;
  Ref<sp2dUILabel> attriObj2;
  Ref<ProgressBar> progressObj2;
  Ref<sp2dUILabel> valueObj2;
  Ref<Sprite> lockObj2;
  Ref<Sprite> progressPicObj;
  Ref<Node> attriObj3;
  Ref<RichText> obj3text;
  Ref<Button> obj3item;
};

}  // namespace kelm
