// The base of the cells that show an icon and open a tip beside it when they are touched.
#pragma once

#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class Sprite;

class CommonItemUi : public BaseItem {
 public:
  void OnStarted() override;
  void backBtnClick();
  virtual void ShowTip();
  // Does nothing here.
  virtual void ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& param);

  Ref<Sprite> iconObj;
  Ref<Button> backBtn;
  ETipsShowAlign tipsShowAlign = ETipsShowAlign::Auto;
  bool isItemOp = false;  // The tip offers the item's usual operations instead of none.
  bool disableClicked = false;
  Delegate<Any()> ExtendCallBack;  // Supplies the tip's operations, over all else.

 protected:
  // The operations that isItemOp asks for.
  Any PlainOpParam() const;
};

}  // namespace kelm
