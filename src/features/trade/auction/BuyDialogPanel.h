// The buy dialog of the auction: how many pieces of one listing to buy, the unit price and the total, and the buy
// request. The server judges the balance and the stock; its answer goes to the buy view.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class Button;
class LeftCoin;
class NumInputPanel;
class sp2dUILabel;

class BuyDialogPanel : public Component {
 public:
  // A listing's money type: gold and silver; any other value is diamonds.
  static constexpr uint32_t kGoldSilver = 1;

  // As many as `balance` pays for at `price` each, at most `maxNum`; a free listing gives `maxNum`.
  static int MaxAffordable(uint64_t balance, uint64_t price, int maxNum);

  void Init(int maxNum, uint64_t id, uint64_t price, uint32_t priceType, int configId, const Ptr<BagItem>& bagItem);
  void Show();
  void Hide();

  void CloseEvent();
  void ComfirmEvent();
  void ReduceEvent();
  void AddEvent();
  void MaxEvent();
  void NumEvent();
  void NumChange();
  void NumPanelHide();
  void NumPrice();
  void SendBuyItem();
  // Empty for 0.
  void NumS(int value);

  int Count() const { return _num; }
  uint64_t Total() const;

  Ref<Button> BtnReduce;
  Ref<Button> BtnAdd;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDesFunc;
  Ref<sp2dUILabel> LNum;
  Ref<Node> PDiamond;
  Ref<Node> PGoldSilver;
  Ref<BaseItemUi> Item;
  Ref<NumInputPanel> NumPanel;
  Ref<LeftCoin> PriceDiamond;
  Ref<LeftCoin> TotalDiamond;
  Ref<LeftCoin> PriceGold;
  Ref<LeftCoin> TotalGold;

 private:
  uint64_t _id = 0;
  int _configId = 0;
  int _maxNum = 0;
  int _num = 0;
  uint64_t _price = 0;
  uint32_t _priceType = 0;
};

}  // namespace kelm
