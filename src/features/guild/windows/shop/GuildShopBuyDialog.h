// The guild shop's buy dialog: an amount from 1 to 10, with minus, plus and the most.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class GuildShopBuyDialog : public Component {
 public:
  void Init();
  void Show();
  void Hide();
  void ReduceEvent();
  void AddEvent();
  void MaxEvent();

  Ref<sp2dUILabel> LNum;
  Ref<sp2dUILabel> LCost;
  int num = 1;
  int maxNum = 10;

 private:
  void ShowNum();
};

}  // namespace kelm
