// The guild shop: a window of placeholder goods that nothing opens yet. It has no wares of its own, no prices and
// no purchase; its cells and its buy dialog only show how the shop will look.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"

namespace kelm {

class GuildShopBuyDialog;
class ListItemContainer;
class sp2dUILabel;

class GuildShop : public IWin {
 public:
  static constexpr int kGoodsCount = 11;

  void Open(const Ptr<IWinParam>& winParam) override;

  void InitView();
  void CloseUI();
  void ShopGoodsEvent(int index, const Any& data);

  Ref<ListItemContainer> LIGoods;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LContribution;
  Ref<GuildShopBuyDialog> VBuyDialog;
};

}  // namespace kelm
