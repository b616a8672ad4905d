// The welfare window's page of growth funds: funds bought while the character's level lies in a range, each paying
// out bound diamonds at a series of levels.
#pragma once

#include <string>

#include "base/List.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class sp2dUILabel;

class GrowthFundItem : public Component {
 public:
  void Init(int index);
  void GetEvent();
  void PurchaseEvent();
  void TxtNormal();
  void TxtGray();

 private:
  void MakeButton(void (GrowthFundItem::*handler)());
  void Grey();

  Ref<sp2dUILabel> LLevel;
  Ref<sp2dUILabel> LNum;
  Ref<sp2dUILabel> LBuyLevel1;
  Ref<sp2dUILabel> LBuyLevel2;
  Ref<sp2dUILabel> LRMB;
  Ref<sp2dUILabel> LGET;
  Ref<Button> BGET;
  int mIndex = 0;
  int ConditionId = 0;
  std::string LLevelStr;
  std::string LNumStr;
  std::string LBuyLevel1Str;
  std::string LBuyLevel2Str;
  std::string LRMBStr;
  int mPurchaseId = 0;
};

class GrowthFundPanel : public SBasePanel {
 protected:
  void InitComponent() override;

 private:
  List<Ref<GrowthFundItem>> Li;
};

}  // namespace kelm
