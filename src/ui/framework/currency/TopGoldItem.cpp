/*
 * Shows the coin in its three parts, and both kinds of diamond, in five labels. All are filled
 * from one purse read, when the strip is shown and again on each player update while it stays
 * shown.
 */
#include "ui/framework/currency/TopGoldItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

COMPONENT(TopGoldItem, Component, FIELDS(goldTxt, silverTxt, copperTxt, diamondTxt, bindDiamondTxt, table),
          HANDLERS(DiamondGOTO));

void TopGoldItem::OnShown() {
  BindData();
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &TopGoldItem::BindData});
}

void TopGoldItem::BindData() {
  const UIUtility::Coin purse = UIUtility::CoinTransform();
  // N0 groups the thousands and drops decimals: 1234567 becomes 1,234,567.
  goldTxt->SetText(Format("{0:N0}", purse.Gold));
  silverTxt->SetText(Format("{0:N0}", purse.Silver));
  copperTxt->SetText(Format("{0:N0}", purse.Copper));
  diamondTxt->SetText(Format("{0:N0}", purse.Diamond));
  bindDiamondTxt->SetText(Format("{0:N0}", purse.BindDiamond));
  // Comes after the texts, so that the table is laid out with the new contents.
  table->Reposition();
}

// The result is ignored: with no top-up installed, a click does nothing.
void TopGoldItem::DiamondGOTO() { CurrencyMgr::OpenTopUp(CurrencyType::Diamond); }

}  // namespace kelm
