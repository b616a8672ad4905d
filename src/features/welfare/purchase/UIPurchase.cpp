/*
 * Runs the purchase window from request to payment. UIPurchase asks WelfareData for the packages,
 * and its PurchaseReFresh callback then initialises PurchaseItemPanel, which binds the package ids
 * to a list of PurchaseGoodsItem cells. A press in a cell raises the list's m_selIndexRes, and
 * PurchaseItemPanel::ListEvent either charges at once or asks first when a festival rate applies.
 * The static AutoRechargeId lets one cell start that same path by itself while it is being bound.
 */
#include "features/welfare/purchase/UIPurchase.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Recharge.h"
#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "login/payment/ChargeMgr.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(PurchaseItemPanel, SBasePanel, FIELDS(LHave, LI));
COMPONENT(UIPurchase, IWin, FIELDS(BClose, PPurchaseItem));
COMPONENT(PurchaseGoodsItem, BaseItem,
          FIELDS(LRMB, LNum, LName, Icon, PPresent, LPresentNum, BPurchase, ImgJia, CoinIcon, BItem));
COMPONENT(PurchaseItem, BaseItem, FIELDS(LName, Normal, HLight, Point));

namespace {

constexpr int kPackagesKind = 1;
constexpr int kDiamondPackage = 1;  // a recharge row's type
constexpr int kMsgBalance = 100713;
constexpr int kMsgFestivalDiscount = 100927;  // "xxx% off"
constexpr int kWholePrice = 100;
constexpr int kTextFirstBonus = 31;
constexpr int kTextRepeatBonus = 32;
constexpr int kItemBonus = 4;

void ShowBalance() {
  const int balance = ChargeMgr::Inst().balance;
  // The balance is held in tenths: 25 is shown as 2.5, and anything below 1 shows no notice.
  if (balance >= 1) AlertMgr::Inst().Show(AlertType::OK, kMsgBalance, nullptr, static_cast<float>(balance) / 10);
}

std::string UiText(int id) {
  const auto row = ConfigMgr::GetUiCommonCfg(id);
  return row ? row->notesContent : std::string();
}

// The picture of a currency bonus; a kind without one keeps what the slot shows.
const char* CoinSprite(int kind) {
  switch (kind) {
    case 1:
      return "icon_bag_money_diamond";
    case 2:
      return "icon_bag_money_diamond_bind";
    case 3:
      return "icon_bag_money_coin";
    default:
      return nullptr;
  }
}

}  // namespace

// --- The window.

void UIPurchase::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  InitView();
}

void UIPurchase::InitView() {
  BClose->clicked -= {this, &UIPurchase::CloseUI};
  BClose->clicked += {this, &UIPurchase::CloseUI};
  // The panel is hidden until PurchaseReFresh initialises it again. Register comes before the
  // request so that the callback is in place when the request goes out. A reconnect runs this
  // whole sequence anew.
  PPurchaseItem->Hide();
  Register();
  WelfareData::Instance().PurchaseReq(kPackagesKind);
  ShowBalance();
}

void UIPurchase::CloseUI() { UIMgr::Inst().Close(WinID::Purchase); }

void UIPurchase::Register() {
  WelfareData::Instance().PurchaseReFresh = {this, &UIPurchase::PurchaseReFresh};
  Listen(enumGameEvent::ReConnect, {this, &UIPurchase::ReconnectedEvent});
}

// A package that a top-up row chose is for this opening only: a later one starts nothing by itself.
void UIPurchase::UnRegister() {
  WelfareData& welfare = WelfareData::Instance();
  // The callback slot holds one target, so it is cleared only while it still belongs to this
  // window; another owner's callback is left alone.
  if (welfare.PurchaseReFresh.BelongsTo(this)) welfare.PurchaseReFresh = nullptr;
  WelfareData::AutoRechargeId = -1;
  IWin::UnRegister();
}

void UIPurchase::PurchaseReFresh(int kind) {
  if (kind == kPackagesKind) PPurchaseItem->InitView();
}

void UIPurchase::ReconnectedEvent(const Any&) { InitView(); }

// --- The list of packages.

void PurchaseItemPanel::Initialize() { OperatePages::KeepText(LHaveStr, LHave); }

void PurchaseItemPanel::InitComponent() {
  // The listener has to be attached before the list is bound, because a cell whose id matches
  // AutoRechargeId raises m_selIndexRes from inside its own BindData. Removing it first keeps one
  // press from charging twice after a refresh.
  LI->m_selIndexRes -= {this, &PurchaseItemPanel::ListEvent};
  LI->m_selIndexRes += {this, &PurchaseItemPanel::ListEvent};
  LI->selIndex = 0;
  LI->clickSelIndex = -1;
  LI->BindData(WelfareData::Instance().PurchaseItemIds());
  LI->Show();
  // Only the list that was just bound may start the chosen package; a package it lacks is dropped.
  WelfareData::AutoRechargeId = -1;
  SetDiamond();
}

void PurchaseItemPanel::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &PurchaseItemPanel::CallBackEvent});
  ShowBalance();
}

void PurchaseItemPanel::SetDiamond() {
  LHave->SetText(OperatePages::Fill(LHaveStr, Format("{0:N0}", OperatePages::Diamonds())));
}

void PurchaseItemPanel::CallBackEvent(const Any&) {
  // Without a saved template there is nothing to fill, so the update is passed over.
  if (!LHaveStr.empty()) SetDiamond();
}

void PurchaseItemPanel::ListEvent(int, const Any& data) {
  const int id = As<int>(data).value_or(0);
  const uint32_t rate = FestivalMgr::Inst().GetRechargeRate();
  // A rate of 0 means no discount and goes straight to the charge. Otherwise a rate of 80 gives
  // "20" in the notice, and a rate above 100 is capped, giving "0".
  if (rate == 0) return ChargeMgr::Inst().ReqCharge(id);
  // The rate is the share paid, in hundredths; the notice says what it takes off.
  const std::string off = ToText(kWholePrice - std::min<int>(static_cast<int>(rate), kWholePrice));
  // The id is captured by value because the answer arrives through a callback that may run after
  // this method has returned.
  const AlertCallback answered{this, [id](AlertReturnType answer) {
                                 if (answer == AlertReturnType::OK) ChargeMgr::Inst().ReqCharge(id);
                               }};
  // The player may still decline at the discount's notice.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgFestivalDiscount, answered, off);
}

// --- A package.

void PurchaseGoodsItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  OperatePages::KeepText(LRMBStr, LRMB);
  OperatePages::KeepText(LPresentStr, LPresentNum);
  const int id = As<int>(data).value_or(0);
  const auto row = ConfigMgr::GetRechargeRechargeCfg(id);
  if (!row) return;
  WelfareData& welfare = WelfareData::Instance();
  LRMB->SetText(OperatePages::Fill(LRMBStr, welfare.GetPurchasePrice(id)));
  LNum->SetText(ToText(row->quantity));
  LName->SetText(row->type == kDiamondPackage ? std::string() : row->name);
  // Diamond packages show only their quantity; the other types show their name as well.
  LName->SetActive(row->type != kDiamondPackage);
  if (!row->icon.empty()) UIUtility::SetSprite(Icon, row->icon);
  GetNode()->SetName(Format("package{0}", id));

  // The first-purchase bonus gates everything: with fristpresent below 1 no bonus shows, even if
  // fixedRebate is set. With fristpresent 60, fixedRebate 6 and a currency type, the cell shows 60
  // before the first purchase and 6 afterwards.
  if (row->fristpresent < 1) {
    NoPresent();
  } else {
    const std::string code = ConfigMgrEx::GetChannelPoint(row);
    // A package counts as bought when its channel code is among the product ids in YueKaData;
    // without that data it counts as not bought.
    const bool bought = welfare.YueKaData && welfare.YueKaData->productId().Contains(code);
    if (!bought && row->presenttype == kItemBonus) {
      PresentItem(row->presentid, row->fristpresent);
    } else if (!bought) {
      PresentCoin(row->presenttype, row->fristpresent, true);
    } else if (row->fixedRebate < 1) {
      NoPresent();
    } else {
      PresentCoin(row->rebateType, row->fixedRebate, false);
    }
  }
  BPurchase->clicked -= {this, &PurchaseGoodsItem::PurchaseEvent};
  BPurchase->clicked += {this, &PurchaseGoodsItem::PurchaseEvent};
  // This comes last because PurchaseEvent reads the text of LNum set above. The id is cleared
  // before the call, so a rebind or another cell cannot start the same purchase again.
  if (WelfareData::AutoRechargeId == row->id) {
    WelfareData::AutoRechargeId = -1;
    PurchaseEvent();
  }
}

// Both overrides leave out the base call, so selecting a cell has no effect here; buying goes
// through BPurchase.
void PurchaseGoodsItem::SetSelected() {}
void PurchaseGoodsItem::SetUnSelected() {}

void PurchaseGoodsItem::PresentItem(int itemId, int count) {
  ImgJia->SetActive(true);
  BItem->GetNode()->SetActive(true);
  CoinIcon->GetNode()->SetActive(false);
  // The picture moves left to make room for the item slot. PresentCoin and NoPresent set it back
  // to 0, which matters when a cell is bound again to another package.
  Icon->GetNode()->SetLocalX(-60);
  LPresentNum->GetNode()->SetLocalX(0);
  // A count of 2 makes the item's name followed by "x2", and that string then fills the
  // first-bonus text.
  LPresentNum->SetText(
      OperatePages::Fill(UiText(kTextFirstBonus), Format("{0}x{1}", OperatePages::ItemName(itemId), count)));
  OperatePages::ShowItem(BItem, itemId, count);
  PPresent->SetActive(true);
}

void PurchaseGoodsItem::PresentCoin(int kind, int amount, bool first) {
  ImgJia->SetActive(false);
  BItem->GetNode()->SetActive(false);
  CoinIcon->GetNode()->SetActive(true);
  Icon->GetNode()->SetLocalX(0);
  LPresentNum->SetText(OperatePages::Fill(UiText(first ? kTextFirstBonus : kTextRepeatBonus), amount));
  // The label and the coin move together, keeping the coin 15 units to the right: 40 and 55 for a
  // first bonus, 10 and 25 for a repeat one.
  LPresentNum->GetNode()->SetLocalX(first ? 40 : 10);
  CoinIcon->GetNode()->SetLocalX(first ? 55 : 25);
  if (const char* sprite = CoinSprite(kind)) UIUtility::SetSprite(CoinIcon, sprite);
  PPresent->SetActive(true);
}

void PurchaseGoodsItem::NoPresent() {
  Icon->GetNode()->SetLocalX(0);
  PPresent->SetActive(false);
}

void PurchaseGoodsItem::PurchaseEvent() {
  VorskSDKManager::Inst().track().NormalTrack("PackageCommerce/" + LNum->GetText() + "Diamond");
  // The press is passed on with this cell's index and data, which ListEvent reads as the package
  // id. Without a container or listener only the tracking is sent.
  if (m_Container && m_Container->m_selIndexRes.HasListeners()) m_Container->m_selIndexRes(m_Index, m_Data);
}

// --- A tab.

void PurchaseItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto text = As<std::string>(data);
  // Data that is not a string gives an empty name.
  LName->SetText(text ? *text : std::string());
  Point->SetActive(false);
}

void PurchaseItem::SetSelected() {
  // Selecting the tab clears its point; unselecting leaves the point alone.
  Point->SetActive(false);
  Normal->SetActive(false);
  HLight->SetActive(true);
  BaseItem::SetSelected();
}

void PurchaseItem::SetUnSelected() {
  Normal->SetActive(true);
  HLight->SetActive(false);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
