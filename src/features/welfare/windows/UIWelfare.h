// The welfare window (32): a tab for each welfare page that the server runs, in the order WelfareData gives, and the
// chosen page's panel. Choosing a tab asks for its page; the panel shows when the answer comes while that tab is
// still the chosen one. The window is built anew at each opening.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class ListItemContainer;
class SBasePanel;

class UIWelfare : public IWin {
 public:
  // The tab that the next opening chooses; an opening sets it back to 0.
  static inline int DefaultOpenIndex = 0;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  void ReShow() override;
  void Register() override;

  void InitView();
  void CloseUI();
  void HideAll();
  void ListEvent(int index, const Any& data);
  void OpenWelfareView(int welfareId);
  void ReconnectedEvent(const Any& obj);

  int CurrentId() const { return mCurrentId; }

 private:
  // A page of the window: one row of `kPages`.
  struct Page;
  static const Page kPages[];

  const Page* PageOf(int id) const;

  Ref<Button> BClose;
  Ref<ListItemContainer> LI;
  Ref<SBasePanel> PLevelGift;
  Ref<SBasePanel> PCumulative;
  Ref<SBasePanel> POnlineGift;
  Ref<SBasePanel> PSevenDaySignIn;
  Ref<SBasePanel> PEveryDaySignIn;
  Ref<SBasePanel> PGrowthFund;
  Ref<SBasePanel> PLottery;
  Ref<SBasePanel> PWorldMaster;
  Ref<SBasePanel> PKeyGift;
  Ref<SBasePanel> PExpBack;
  Ref<SBasePanel> PEveryDayVow;
  Ref<SBasePanel> POrderActivity;
  int mCurrentId = 0;
};

}  // namespace kelm
