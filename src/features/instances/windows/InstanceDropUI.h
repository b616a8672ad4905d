// What every member picked up in the instance, one row each, with the count-down of the result beside it.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class sp2dUILabel;
class Sprite;
class Button;
class ItemContainer;
class InstanceResultData;

class InstanceDropItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;

  Ref<Sprite> headIconObj;
  Ref<sp2dUILabel> nameObj;
  Ref<ItemContainer> itemContainer;
  Ref<sp2dUILabel> meObj;
  Ref<Node> lineObj;
};

class InstanceDropUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;
  void SetData(const Ptr<InstanceResultData>& data);
  void TimeBegin();
  void TimeShow();
  void CancelInvoke();
  void UpdateData();
  void Callback(const Any& change);
  void cancelBtn_OnClick();
  void bgBtn_OnClick();

  Ref<Button> cancelBtn;
  Ref<sp2dUILabel> descObj;
  Ref<ItemContainer> itemContainer;
  Ptr<InstanceResultData> mData;

 private:
  void Tick();
  bool running = false;
};

}  // namespace kelm
