// The first top-up's window (46): the first gift of the server's chain that the player has not taken, on the first
// step for the chain's first gift and on the second, with the amounts topped up and still missing, for each later one.
// The step's one button leads to the purchase window until the gift is earned, and then takes it.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BaseItemUi;
class Button;
class Sprite;
class sp2dUILabel;

class FirstRechargeStep1 : public SBasePanel {
 public:
  void BuyEvent();
  void GetEvent();

  int ConditionId = 0;

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  List<Ref<BaseItemUi>> Items;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LBuy;
  Ref<sp2dUILabel> LGet;
  Ref<Sprite> ImgCenter;
  Ref<sp2dUILabel> NameCenter;
};

class FirstRechargeStep2 : public SBasePanel {
 public:
  void BuyEvent();
  void GetEvent();
  // The whole chain is taken: the button greys and says so.
  void IsEnd();

  int ConditionId = 0;

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;
  void OnHidden() override;

  List<Ref<BaseItemUi>> Items;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LBuy;
  Ref<sp2dUILabel> LGet;
  Ref<sp2dUILabel> LNum;
  Ref<sp2dUILabel> LHaveNum;
  Ref<sp2dUILabel> LNeedNum;
  Ref<sp2dUILabel> LGot;
  std::string LNeedNumStr;
};

class UIFirstRecharge : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void ReShow() override;
  bool Init() override;
  bool UnInit() override;

  void InitView();
  // The server's chain has come for the window: the step of the first gift not taken, or no window once all are.
  void OpenFirstRecharge();
  void CloseUI();

 private:
  Ref<Button> BClose;
  Ref<FirstRechargeStep1> PStep1;
  Ref<FirstRechargeStep2> PStep2;
};

}  // namespace kelm
