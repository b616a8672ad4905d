// The item slot: shows a BagItem and opens its tip. Every widget is optional. In a template it is <slot>, and as the
// cell of a list "UI/Prefab/Common/ItemSlot".
#pragma once

#include "ui/framework/items/CommonItemUi.h"

namespace kelm {

class BagItem;
class sp2dUILabel;

class BaseItemUi : public CommonItemUi {
 public:
  using CommonItemUi::BindData;
  // Anything but a BagItem empties the slot.
  void BindData(const Any& data) override;
  void ShowTip() override;
  void ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& param) override;
  // The tip's operations, unless the container's item callback has some.
  virtual Any GetOpParam();
  void SetMaskRed(bool show);
  // For developers: makes the tip describe a sample item.
  void Test();

  Ref<sp2dUILabel> levelObj;
  Ref<Sprite> qualityObj;
  Ref<sp2dUILabel> nameObj;
  Ref<sp2dUILabel> numObj;
  Ref<sp2dUILabel> descObj;
  Ref<Node> m_WillDressIcon;  // If there is one, SetMaskRed shows it instead of tinting the icon.
  Ref<Sprite> vocationObj;
  bool fixedShow = false;  // The tip opens at fixedOffset from the container.
  Vec2 fixedOffset{0};
  std::string numAddTxt;      // Written before the count.
  bool isOneNumShow = false;  // A count below 2 is shown too,
  bool isNumShowRed = false;  // and one below 1 in red.
  bool showTip = true;
  Ptr<BagItem> mItem;
  Ref<Node> bindObj;

 private:
  void ShowWidgets(bool show);
  void ShowItem();
  void ShowCount();
  void ShowBindMark();
  Any ChooseOpParam();
};

}  // namespace kelm
