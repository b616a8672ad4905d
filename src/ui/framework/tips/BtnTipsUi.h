// A short menu beside a widget. Show it with TipsMgr, as BtnTips with a BtnTipsParam.
#pragma once

#include "ui/framework/tips/BaseTipsUi.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ItemContainer;
class sp2dUILabel;

class BtnTipsItemParam : public Object {
 public:
  std::string text;
  bool isGray = false;  // For the caller; the menu goes by leftTime.
  int leftTime = 0;     // Seconds until the button can be used.
};

class BtnTipsParam : public Object {
 public:
  List<std::string> opList;
  List<bool> grayList;                   // For opList. Missing entries are not grey.
  List<Ptr<BtnTipsItemParam>> itemList;  // Shown if opList is empty.
  Delegate<void(int index)> opRetn;
};

class BtnTipsUi : public BaseTipsUi {
 protected:
  using BaseTipsUi::ShowData;
  void ShowData() override;

 private:
  Any ItemContainerRes(const Any& obj, const Any& subObj);
  void SelRetn(int index, const Any& obj);

  Ref<ItemContainer> itemContainer;
};

// A line of a menu: a text, or a BtnTipsItemParam that counts down.
class BtnTipsItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

 private:
  void OnCreated() override;
  void Update() override;
  void ShowText();

  Ref<Button> bgBtn;
  Ref<sp2dUILabel> txtObj;
  Ptr<BtnTipsItemParam> param;
  float fTime = 0;
};

}  // namespace kelm
