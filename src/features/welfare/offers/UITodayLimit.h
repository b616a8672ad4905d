// The window of today's offer (47): the one gift of the server's chain for today, bought with a store product and then
// taken. Nothing in the client shows it: its opening keeps it hidden, and the main screen's button only carries the
// badge. Whenever it is shown, it asks for the offer and binds the answer.
#pragma once

#include <string>

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class Sprite;
class sp2dUILabel;

class UITodayLimit : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void UnRegister() override;

  void CloseUI();
  void InitView();
  void ReconnectedEvent(const Any& obj);
  // Binds today's gift from the last answer.
  void OpenTodayLimit();
  void BuyEvent();
  void GetEvent();

  int ConditionId = 0;
  int mPurchaseId = 0;

 private:
  Ref<Button> BClose;
  Ref<Sprite> Img;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDes;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LBuy;
  Ref<sp2dUILabel> LGet;
  std::string LBuyStr;
};

}  // namespace kelm
