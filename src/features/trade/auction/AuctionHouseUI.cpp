/*
 * Runs the auction window: opening turns the window's parameter into a starting tab and a
 * category, and selecting a tab starts and shows one view while hiding the other. The tab list's
 * selection event is the one place that calls the views' Init, so the category has to be stored
 * before the list is filled. The coin labels are filled at opening and again on each player info
 * update.
 */
#include "features/trade/auction/AuctionHouseUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/trade/auction/AuctionBuySearchPanel.h"
#include "features/trade/auction/AuctionBuyView.h"
#include "features/trade/auction/AuctionSellView.h"
#include "features/trade/windows/WinMallParam.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

COMPONENT(OperationCategoriesItem, BaseItem, FIELDS(UnSelected, Selected, LBuy, LSell));
COMPONENT(AuctionHouseUI, IWin, FIELDS(OperationCategoriesList, BuyViewInst, SellViewInst, LGold, LSilver, LDiamond),
          HANDLERS(CloseUI));

// Data of another kind leaves both labels as they were.
void OperationCategoriesItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const std::optional<AuctionOperation> kind = As<AuctionOperation>(data);
  if (!kind) return;
  LBuy->SetActive(*kind == AuctionOperation::BUY);
  LSell->SetActive(*kind == AuctionOperation::SELL);
}

void OperationCategoriesItem::SetSelected() {
  Selected->SetActive(true);
  UnSelected->SetActive(false);
  BaseItem::SetSelected();
}

void OperationCategoriesItem::SetUnSelected() {
  UnSelected->SetActive(true);
  Selected->SetActive(false);
  BaseItem::SetUnSelected();
}

void AuctionHouseUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  mSmlType = CategoriesType::NONE;
  AuctionOperation tab = AuctionOperation::BUY;
  // With a parameter of another kind, BUY and NONE stand.
  if (const Ptr<WinMallParam> param = As<WinMallParam>(Any(winParam))) {
    if (param->m_ItemId != 0) {
      mSmlType = AuctionHouseData::TransType(param->m_ItemId);
    } else {
      tab = AuctionOperation::SELL;
    }
  }
  BuyViewInst->SearchPanel->NumPanel->Hide();
  InitOperationCategoriesButton(tab);
  PlayerAsset();
}

void AuctionHouseUI::Register() {
  Listen(enumGameEvent::Player_Info_Update, {this, &AuctionHouseUI::UpdatePlayerAsset});
}

void AuctionHouseUI::CloseUI() { UIMgr::Inst().Close(WinID::AuctionHouse); }

// Attaches the handler before filling the list, so that the opening selection can reach it. The
// tab's value doubles as its row: SELL is 1, the second entry.
void AuctionHouseUI::InitOperationCategoriesButton(AuctionOperation tab) {
  OperationCategoriesList->m_selIndexRes += {this, &AuctionHouseUI::OperationCategoriesEvent};
  OperationCategoriesList->ShowNewItems(List<AuctionOperation>{AuctionOperation::BUY, AuctionOperation::SELL},
                                        static_cast<int>(tab));
}

void AuctionHouseUI::OperationCategoriesEvent(int, const Any& kind) {
  // Anything but SELL, an empty value included, falls to the buy side.
  if (As<AuctionOperation>(kind) == AuctionOperation::SELL) {
    // Init comes before the view is activated; a hidden sell view then takes up its waiting item
    // in OnShown.
    SellViewInst->Init();
    SellViewInst->SetActive(true);
    BuyViewInst->SetActive(false);
  } else {
    BuyViewInst->Init(mSmlType);
    BuyViewInst->SetActive(true);
    SellViewInst->SetActive(false);
  }
}

void AuctionHouseUI::PlayerAsset() {
  const UIUtility::Coin coin = UIUtility::CoinTransform();
  LGold->SetText(ToText(coin.Gold));
  LSilver->SetText(ToText(coin.Silver));
  LDiamond->SetText(ToText(coin.Diamond));
}

void AuctionHouseUI::UpdatePlayerAsset(const Any&) { PlayerAsset(); }

}  // namespace kelm
