// The welfare window's page of experience back: experience that the server offers back for three kinds of activity,
// taken in one go for coin or for diamonds.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class sp2dUILabel;

class ExpBackItem : public Component {
 public:
  void Init(int index, uint32_t exp);

 private:
  Ref<sp2dUILabel> LNum;
};

class ExpBackPanel : public SBasePanel {
 public:
  // The experience on offer for one kind of activity: 0 when the server offers none.
  static uint32_t FindExpInfo(int type);
  void EnableBtn();
  void DisableBtn();
  void GetExpGold();
  void GetExpDiamond();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<sp2dUILabel> LTotalExp;
  Ref<sp2dUILabel> LCost1;
  Ref<sp2dUILabel> LCost2;
  Ref<sp2dUILabel> Lj;
  Ref<sp2dUILabel> Ly;
  Ref<sp2dUILabel> Lt;
  Ref<sp2dUILabel> Lz;
  Ref<Button> BGetGold;
  Ref<Button> BGetDiamond;
  List<Ref<ExpBackItem>> Items;
  Ref<Node> LGet1;
  Ref<Node> LGot1;
  Ref<Node> LGet2;
  Ref<Node> LGot2;
  std::string LTotalExpStr;
  uint32_t mNeedGold = 0;
  uint32_t mNeedDiamond = 0;
};

}  // namespace kelm
