// The base of the windows that TipsMgr opens: sized to its content, placed beside the touched widget, with a bar of
// operations, and closed by a press elsewhere. Its origin is its top left corner.
//
// A subclass fills its content and adds its operations in Open, and then calls this Open.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsClose.h"

namespace kelm {

class Sprite;
class TipsButton;

class BaseTipsUi : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  bool Init() override;
  bool UnInit() override;
  void Update() override;

  // Adds nothing if the caller has asked for its own operations only.
  virtual void AddButtons(ItemOpType opType);
  virtual void DelButtons(ItemOpType opType);
  virtual bool VerifyButton(ItemOpType opType);
  // The caller's, or else an empty one that is kept from now on.
  Ptr<ItemOpParam> opParam();

  // Lays the content out, fits the background to it and places the window.
  virtual void UpdateTable();
  virtual void FitScreen();
  Ref<Node> showTableObj() const;

  bool fixedBg = false;  // The background keeps its size.
  bool isFitScreen = true;
  Ref<TipsButton> buttonCtrl;
  Ref<Sprite> backObj;
  Ref<Node> otherObj;  // While it is active, it is the content in place of tableObj.
  Ref<Node> tableObj;
  int configID = 0;

 protected:
  virtual void BaseInit();
  virtual void ShowButton();
  virtual void ShowData(Vec3 vShowPos, Vec3 vOffset, ETipsShowAlign showAlign, const Any& obj, const Any& param);
  virtual void ShowData();
  virtual float GetContentSize();
  // The lowest y of what that node draws, in its own space.
  float GetContentSize(const Ref<Node>& trans) const;
  virtual void SetContentsizeByButtonHight();
  // For windows with a panel of sources.
  virtual void AdjustSourcePosition();
  void RefreshAllVisableLabel();

  Ptr<ItemTipsParam> mItemTipsParam;
  Any selfOpParam;
  float mContentSize = 0;
  Vec3 mShowPos{0};
  Vec3 mOffset{0};
  ETipsShowAlign mShowAlign = ETipsShowAlign::Auto;
  bool misItemOp = false;         // The bar is shown.
  bool isShowBaseButton = false;  // AddButtons may add.

 private:
  void FitBackground();

  OutsidePress m_outsidePress;
};

}  // namespace kelm
