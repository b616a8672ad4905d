// The purchase window (42): the diamond packages that the server offers, each with its price, its diamonds and its
// first-purchase or repeat bonus. A payment starts only from a press on a package, or from the package that a
// top-up row chose when it opened the window.
#pragma once

#include <string>

#include "ui/framework/IWin.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

enum class AlertReturnType;
class BaseItemUi;
class Button;
class ListItemContainer;
class Sprite;
class sp2dUILabel;

class PurchaseItemPanel : public SBasePanel {
 public:
  void SetDiamond();
  void CallBackEvent(const Any& data);
  void ListEvent(int index, const Any& data);

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;

  Ref<sp2dUILabel> LHave;
  Ref<ListItemContainer> LI;
  std::string LHaveStr;
};

class UIPurchase : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;

  void CloseUI();
  void InitView();
  void PurchaseReFresh(int kind);
  void ReconnectedEvent(const Any& obj);

 private:
  Ref<Button> BClose;
  Ref<PurchaseItemPanel> PPurchaseItem;
};

// A package: its price, diamonds and picture, and its bonus, an item or an amount of a currency.
class PurchaseGoodsItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void PresentItem(int itemId, int count);
  void PresentCoin(int kind, int amount, bool first);
  void NoPresent();
  void PurchaseEvent();

 private:
  Ref<sp2dUILabel> LRMB;
  Ref<sp2dUILabel> LNum;
  // The name of a card that is not a heap of diamonds, such as the month card.
  Ref<sp2dUILabel> LName;
  Ref<Sprite> Icon;
  std::string LRMBStr;
  std::string LPresentStr;
  Ref<Node> PPresent;
  Ref<sp2dUILabel> LPresentNum;
  Ref<Button> BPurchase;
  Ref<Node> ImgJia;
  Ref<Sprite> CoinIcon;
  Ref<BaseItemUi> BItem;
};

// A tab cell shown by its data's text; no list of the client uses it yet.
class PurchaseItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> LName;
  Ref<Node> Normal;
  Ref<Node> HLight;
  Ref<Node> Point;
};

}  // namespace kelm
