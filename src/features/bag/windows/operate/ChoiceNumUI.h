// The number choice: how many pieces of a stack to sell, to use, or to hand to the caller. It opens at the whole stack.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class BagItem;
class ItemOperateParam;
class TextInput;
class sp2dUILabel;

class ChoiceNumUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

  void ReduceClickEvent();
  void AddClickEvent();
  void MaxClickEvent();
  void CanCelClickEvent();
  void SureClickEvent();

  void ShowNum(int count);
  // Only digits, or nothing.
  static bool IsNum(std::string_view text);
  // How many items that lower the killing value a use of `chosen` spends: no more than the value needs.
  static int KillingValueUses(int chosen, std::string_view functionValue);

  int CurrentCount() const { return m_CurNum; }

 private:
  void Update() override;
  void Sell();
  void Use();

  Ref<sp2dUILabel> m_ItemNum;
  Ref<TextInput> m_TxtInput;

  int m_CurNum = 1;
  int maxCount = 0;
  Ptr<ItemOperateParam> param;
  Ptr<BagItem> item;
};

}  // namespace kelm
