// The events window (41): a tab for each event page that the server runs, in the order WelfareData gives, and the
// chosen page's panel. Choosing a tab asks for its page; the answer shows the panel while that tab is still the chosen
// one. The window is built anew at each opening.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class ListItemContainer;
class SBasePanel;
class SpecialDropPanel;

class UIOperate : public IWin {
 public:
  // The width of one character of a price, by which the recharge rows place the picture after it.
  static inline int FontSize = 16;
  // The tab that the next opening chooses; WelfareData sets it before it opens the window, and an opening sets it
  // back to 0.
  static inline int DefaultOpenIndex = 0;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  void Register() override;
  void UnRegister() override;

  void InitView();
  void CloseUI();
  void HideAll();
  void ListEvent(int index, const Any& data);
  void PurchaseReFresh(int kind);
  void ReconnectedEvent(const Any& obj);

  int CurrentId() const { return mCurrentId; }

 private:
  // Shows the page's panel alone, if its tab is still the chosen one.
  void ShowPage(int pageId, const Ref<SBasePanel>& panel);

  // A page of the window: one row of `kPages`.
  struct Page;
  static const Page kPages[];
  const Page* PageOf(int id) const;

  Ref<Button> BClose;
  Ref<ListItemContainer> LI;
  Ref<SBasePanel> PTurntable;
  Ref<SBasePanel> PPowerRank;
  Ref<SBasePanel> PLevelRank;
  Ref<SBasePanel> PRepeatedCost;
  Ref<SpecialDropPanel> PSpecialDrop;
  Ref<SBasePanel> PSpecialExchange;
  Ref<SBasePanel> PRechargeSingle;
  Ref<SBasePanel> PRechargeCum;
  Ref<SBasePanel> PRechargeConti;
  Ref<SBasePanel> PPurchaseMonth;
  Ref<SBasePanel> PSuperValue;
  Ref<SBasePanel> PEveryDayRechargePanel;
  Ref<SBasePanel> PLimitGift;
  Ref<SBasePanel> PRechargeRank;
  Ref<SBasePanel> PCumulativeSign;
  int mCurrentId = 0;
};

}  // namespace kelm
