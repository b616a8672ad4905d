/*
 * Binds the package in WelfareData's CurLegendItemInfo to a window with one button. InitView runs
 * on each opening and again through RefreshLegendView, so it rebuilds captions, rewards and
 * handlers from scratch. The button ends up dead, buying or taking, according to the package's
 * state. Buying and taking only send requests; the window changes when InitView runs again.
 */
#include "features/welfare/offers/UILegendEquip.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/offers/OfferParts.h"
#include "features/welfare/operate/OperatePages.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(UILegendEquip, IWin, FIELDS(BClose, LevelImg, BGet, LBuy, LGet, LGot, Items, CheckBox, CheckBoxHook),
          HANDLERS(CloseUI));

namespace {

WelfareData& Welfare() { return WelfareData::Instance(); }

// Null stands both for no package on sale and for a package without a config row, so callers test
// the row alone.
Row<OperateJiangliConfig> Package() {
  const auto& current = Welfare().CurLegendItemInfo;
  return current ? ConfigMgr::GetOperateJiangliCfg(static_cast<int>(current->item_id())) : nullptr;
}

}  // namespace

void UILegendEquip::Open(const Ptr<IWinParam>& winParam) {
  InitView();
  IWin::Open(winParam);
}

void UILegendEquip::ReShow() { Open(nullptr); }

void UILegendEquip::Register() { Welfare().RefreshLegendView = {this, &UILegendEquip::InitView}; }

void UILegendEquip::UnRegister() {
  if (Welfare().RefreshLegendView.BelongsTo(this)) Welfare().RefreshLegendView = nullptr;
}

void UILegendEquip::CloseUI() { UIMgr::Inst().Close(WinID::LegendEquip); }

void UILegendEquip::InitView() {
  // The caption's template has to be kept before the price is written over it below.
  OperatePages::KeepText(LBuyStr, LBuy);
  WelfareData& welfare = Welfare();
  CheckBoxHook->SetActive(welfare.GetLegendTip() != -1);
  // InitView runs many times on one window. A second handler would flip the tick back within the
  // same click.
  CheckBox->clicked -= {this, &UILegendEquip::CheckBoxEvent};
  CheckBox->clicked += {this, &UILegendEquip::CheckBoxEvent};

  const auto row = Package();
  LBuy->SetText(OperatePages::Fill(LBuyStr, welfare.GetPurchasePrice(row ? row->rechargeId : 0)));
  // The picture follows the lower end of the band: a downNu of 60 loads xszj_60. Without a row the
  // last picture stays.
  if (row) UIUtility::SetCommonIcon(LevelImg, Format("xszj_{0}", row->downNu), false);
  OfferParts::ShowBox(row ? row->jiangLi : 0, Items, true);

  // The button starts dead and without handlers, so both early returns below can leave it that
  // way.
  UIUtility::SetPressable(BGet, false);
  BGet->clicked -= {this, &UILegendEquip::BuyEvent};
  BGet->clicked -= {this, &UILegendEquip::GetEvent};
  const auto& current = welfare.CurLegendItemInfo;
  // Without a package on sale there is nothing to buy.
  if (!current || !row) {
    LBuy->GetNode()->SetActive(false);
    LGet->GetNode()->SetActive(false);
    LGot->GetNode()->SetActive(false);
    return;
  }
  const bool paidFor = current->is_finish();
  // Paid for and taken shows only the taken label. Paid for but not taken goes on to WireButton,
  // which then attaches the take handler.
  if (paidFor && current->is_receive_reward()) {
    LBuy->GetNode()->SetActive(false);
    LGet->GetNode()->SetActive(false);
    LGot->GetNode()->SetActive(true);
    return;
  }
  LGot->GetNode()->SetActive(false);
  OfferParts::WireButton(BGet, LBuy, LGet, paidFor, {this, &UILegendEquip::BuyEvent}, {this, &UILegendEquip::GetEvent});
  UIUtility::SetPressable(BGet, true);
}

void UILegendEquip::BuyEvent() {
  // The row is looked up at the click, not kept from the binding, so the charge follows the
  // package held at that moment.
  const auto row = Package();
  if (row) ChargeMgr::Inst().ReqCharge(row->rechargeId);
}

void UILegendEquip::GetEvent() {
  const auto& current = Welfare().CurLegendItemInfo;
  if (current) {
    Welfare().GetOperateWelfareGiftReq(static_cast<uint32_t>(Welfare().LegendEquipId),
                                       static_cast<int>(current->item_id()));
  }
}

void UILegendEquip::CheckBoxEvent() {
  // The tick's own visibility is the state that is read, so it must change together with the
  // stored tip.
  const bool ticked = CheckBoxHook->IsActiveSelf();
  CheckBoxHook->SetActive(!ticked);
  if (ticked) {
    Welfare().RemoveLegendTip();
  } else {
    Welfare().SaveLegendTip();
  }
}

}  // namespace kelm
