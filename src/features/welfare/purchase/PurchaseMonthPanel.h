// The month card's page of the events window: the card for sale, or once bought, today's reward and the days left.
#pragma once

#include <string>

#include "config/Row.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
struct RechargeRechargeConfig;
class sp2dUILabel;

class PurchaseMonthPanel : public SBasePanel {
 public:
  void ShowDesPanel();
  void MaskBlockEvent();
  void BuyEvent();
  void GetEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LLeftDay;
  Ref<Button> BBuy;
  Ref<Button> BGet;
  Ref<Node> PDes;
  Ref<Button> MaskBlock;
  Ref<sp2dUILabel> LDes;
  Ref<Button> BDes;
  std::string LLeftDayStr;
  std::string PriceStr;
  Row<RechargeRechargeConfig> config;
};

}  // namespace kelm
