// The item panel of the write page: the tradable bag items, and a count box for the one chosen.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class BagItem;
class ItemContainer;
class MailWrite;
class NumInputPanel;
class sp2dUILabel;

// The count box.
class MailSelBoxUI : public Component {
 public:
  void Show();

  Ref<sp2dUILabel> input;
};

// A cell of the item list, with a check mark while it is chosen.
class MailBagItemData : public BaseItemUi {
 public:
  using BaseItemUi::BindData;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> m_CheckIcon;
};

class MailAddItemUI : public Component {
 public:
  static constexpr int32_t kMaxNum = 999;

  void SelIndex(int index, const Any& chosen);
  void ItemClicked(const Ref<BaseItemUi>& control);
  void InputClicked();
  void VerifyInput();
  void MinusClick();
  void PlusClick();
  void MaxClick();
  void CancelClick();
  void CommitClick();
  void BindData();
  void RefreshData(const Any& retn);

  Ref<MailSelBoxUI> selbox;
  Ref<BaseItemUi> item;
  Ref<ItemContainer> container;
  Ref<NumInputPanel> numPanel;
  Ref<sp2dUILabel> num;
  Ref<MailWrite> parent;
  int32_t countNum = 1;
  Ptr<BagItem> bagItem;

 private:
  void OnShown() override;
  void Choose(const Ptr<BagItem>& chosen);
  void ShowCount();
  int Limit() const;

  Ptr<BagItem> preview;
};

}  // namespace kelm
