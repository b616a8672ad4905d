// The list cell of one mall offer: the item, its price against the player's purse, the discount and sale badges, the
// sold-out mark and the selection mark. The shop cells of other windows derive from it.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class CurrencyItemUI;
class MallInfoItem;
class sp2dUILabel;

class MallItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void SetEnable(bool enabled);

  Ref<CurrencyItemUI> moneyItem;
  Ref<sp2dUILabel> discount;
  Ref<Node> discountObj;
  Ref<Node> limitTimeTopObj;
  Ref<Node> limitTimeDownObj;
  Ref<Node> check;
  Ref<Node> sellout;
  Ref<BaseItemUi> baseUI;
  Ptr<MallInfoItem> m_Malldata;
};

}  // namespace kelm
