// A placeholder ware of the guild shop: the first is sold out, the others can be bought.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;

class GuildShopItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void InSale();
  void OutSale();
  void SaleEvent();

  Ref<Node> LOutSale;
  Ref<Button> BSale;
};

}  // namespace kelm
