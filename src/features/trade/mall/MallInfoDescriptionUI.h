// The purchase panel of every shop window: the chosen offer's name, description, limits and timers, the count (plus,
// minus, maximum and a keypad), the total against the player's holding, and the buy and gift buttons. Totals are formed
// in 64 bits, and a confirmation buys the offer and count it was asked about, whatever the page does meanwhile.
#pragma once

#include <string_view>

#include <cstdint>

#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class MallInfoItem;
class MallInfoTimer;
class ScrollArea;
class UITable;
class sp2dUILabel;

class MallInfoDescriptionUI : public Component {
 public:
  // The count written everywhere it is read: here and in the mall manager, for the gift window.
  int m_clickCount() const { return clickCount; }
  void set_m_clickCount(int count);

  virtual void SetDescription(const Ptr<MallInfoItem>& offer);
  virtual void ShowCurMoney();
  virtual void SetMoneyNumColor(int64_t total);
  virtual void OnclickBuy();
  virtual void OnclickAdd();
  virtual void OnclickMax();
  void OnclickSub();
  void OnclickGift();
  void SetCurItem();
  // Back to the placeholder, with no offer.
  virtual void Reset();
  void RefreshMall(const Any& change);
  void ShowPlayerAsset(const Any& change);
  void OnClickUIItem(const Ref<Button>& key);
  // A key of the keypad by its name: "0" to "9", "delete" or "clear".
  void PressKey(std::string_view name);
  // The answer of the purchase confirmations; PAY buys what was confirmed.
  virtual void MallRetn(AlertReturnType answer);
  void SetCalculateUIEnable(bool enabled);
  void OpenCalculateUI();
  void CloseCalculateUI();
  void Purchase();

  // The count times the unit price after the discount.
  int64_t Total(int64_t count) const;
  // The largest count the player can pay for and may buy.
  int MaxCount() const;
  // The cap of plus and the keypad.
  int Cap() const;

  Ref<sp2dUILabel> sName;
  Ref<CurrencyItemUI> moneyItem;
  Ref<CurrencyItemUI> curItem;
  Ref<sp2dUILabel> calculate_num;
  Ref<sp2dUILabel> otherCalculate_num;
  Ref<MallInfoTimer> limitTime;
  Ref<sp2dUILabel> limitCount;
  Ref<MallInfoTimer> refreshTime;
  Ref<sp2dUILabel> descriptionFunction;
  Ref<sp2dUILabel> description;
  Ref<UITable> table;
  Ref<ScrollArea> area;
  Ref<Node> calculateUI;
  Ref<Node> descriptionTextUI;
  Ref<Node> descriptionSpriteUI;
  List<Ref<Button>> calculateItemS;
  Ref<Node> main;
  Ref<Button> gift;
  Ref<Button> topUp;
  Ref<Button> buy;

  Ptr<MallInfoItem> m_mallData;
  // The mall id of the offer shown.
  int index = 0;
  // The count a newly shown offer starts with.
  int m_reset = 1;
  bool isBagFull = false;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void ShowCount(int count);
  void ShowCountText(const std::string& text);
  // While the keypad is open it has the keyboard: digits, Backspace, and Return or Escape to close it.
  void TakeKeyboard(bool taken);
  void ReadKeyboard();
  // Remembers what a confirmation is about, since PAY buys that.
  void KeepConfirmed();
  void Buy();
  // The message that refuses more than a purchase limit leaves.
  virtual int BuyLimitMessage() const;

  int clickCount = 0;
  // The offer and count of the open confirmation.
  int m_confirmedMallId = 0;
  int m_confirmedCount = 0;
  bool m_hasKeyboard = false;
};

}  // namespace kelm
