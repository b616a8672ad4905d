// Asks before a stack is sold, with what it fetches. The rare kind warns that the piece is valuable.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class CurrencyItemUI;
class ItemOperateParam;
class sp2dUILabel;

class SellCommondItemUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void SureBtnClick();

 protected:
  virtual int ContentMessage() const;
  const ItemOperateParam& Chosen() const { return *param; }

 private:
  Ref<sp2dUILabel> m_Content;
  Ref<CurrencyItemUI> currency;
  Ptr<ItemOperateParam> param;
};

class SellRareItemUI : public SellCommondItemUI {
 protected:
  int ContentMessage() const override;
};

}  // namespace kelm
