/*
 * Fills the window with fixed texts and cells on every opening, and answers a chosen cell by
 * opening the buy dialog.
 */
#include "features/guild/windows/shop/GuildShop.h"

#include "engine/scene/Registration.h"
#include "features/guild/windows/shop/GuildShopBuyDialog.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildShop, IWin, FIELDS(LIGoods, LTime, LContribution, VBuyDialog), HANDLERS(CloseUI));

void GuildShop::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  InitView();
}

void GuildShop::InitView() {
  // Hidden first, so a dialog left open does not greet the next opening.
  VBuyDialog->Hide();
  LTime->SetText("00:00:01");
  LContribution->SetText("1024");
  List<int> goods;
  // The value carries nothing: a cell goes by its index alone.
  for (int i = 0; i < kGoodsCount; ++i) goods.Add(1);
  LIGoods->m_selIndexRes += {this, &GuildShop::ShopGoodsEvent};
  LIGoods->ShowNewItems(goods, 0);
}

// The shop has nowhere to go back to yet.
void GuildShop::CloseUI() {}

void GuildShop::ShopGoodsEvent(int, const Any&) { VBuyDialog->Init(); }

}  // namespace kelm
