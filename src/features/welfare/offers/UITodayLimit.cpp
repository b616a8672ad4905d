/*
 * Asks for today's offer in InitView and binds the answer in OpenTodayLimit, which WelfareData
 * calls through the action set in Register. The binding keeps the gift's id and its product id for
 * the button's two handlers, so these rely on an earlier binding. Opening the window neither asks
 * nor binds.
 */
#include "features/welfare/offers/UITodayLimit.h"

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/badges/EntryNotifications.h"
#include "features/welfare/offers/OfferParts.h"
#include "features/welfare/operate/OperatePages.h"
#include "login/payment/ChargeMgr.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(UITodayLimit, IWin, FIELDS(BClose, Img, LName, LDes, BGet, LBuy, LGet), HANDLERS(CloseUI));

namespace {

WelfareData& Welfare() { return WelfareData::Instance(); }

}  // namespace

// The base opening is left out and the parameter ignored.
void UITodayLimit::Open(const Ptr<IWinParam>&) { SetActive(false); }

void UITodayLimit::Register() {
  Welfare().OpenTodayLimit = {this, &UITodayLimit::OpenTodayLimit};
  Listen(enumGameEvent::ReConnect, {this, &UITodayLimit::ReconnectedEvent});
}

void UITodayLimit::UnRegister() {
  // An action that another owner has set since is left in place.
  if (Welfare().OpenTodayLimit.BelongsTo(this)) Welfare().OpenTodayLimit = nullptr;
}

void UITodayLimit::CloseUI() { UIMgr::Inst().Close(WinID::TodayLimit); }

void UITodayLimit::InitView() {
  // Shown, the window has registered its page action already.
  OperatePages::KeepText(LBuyStr, LBuy);
  WelfareData& welfare = Welfare();
  welfare.TodayLimitReq();
  // The badge goes out with the request, before any answer.
  welfare.TodayLimitNotify = false;
  if (welfare.TodayLimitNotification) welfare.TodayLimitNotification->Notify();
}

// After a reconnection the offer is asked for again, and its answer binds the window anew.
void UITodayLimit::ReconnectedEvent(const Any&) { InitView(); }

void UITodayLimit::OpenTodayLimit() {
  const auto& data = Welfare().TodayLimitData;
  if (!data || !data->has_act_info()) return;
  const auto& gifts = data->act_info().item_info();
  const int index = Welfare().TLIndex;
  // With two gifts, TLIndex 0 and 1 pass and 2 stops here, leaving the last binding as it was.
  if (index < 0 || index >= gifts.Count()) return;
  const ProtoBuf::WelfareItemInfo& gift = gifts[index];
  ConditionId = static_cast<int>(gift.item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  // Kept for BuyEvent, which no longer looks at the config.
  mPurchaseId = row ? row->rechargeId : 0;
  LBuy->SetText(OperatePages::Fill(LBuyStr, Welfare().GetPurchasePrice(mPurchaseId)));
  OfferParts::ShowFirstReward(row ? row->jiangLi : 0, Img, LName);
  LDes->SetText("");
  OfferParts::WireButton(BGet, LBuy, LGet, gift.is_finish(), {this, &UITodayLimit::BuyEvent},
                         {this, &UITodayLimit::GetEvent});
}

void UITodayLimit::BuyEvent() { ChargeMgr::Inst().ReqCharge(mPurchaseId); }

void UITodayLimit::GetEvent() {
  const auto& data = Welfare().TodayLimitData;
  // The page id comes from the answer held at the click, while ConditionId comes from the last
  // binding. A missing part of the answer gives 0.
  const uint32_t page =
      data && data->has_act_info() && data->act_info().has_act_info() ? data->act_info().act_info().act_id() : 0;
  Welfare().GetOperateWelfareGiftReq(page, ConditionId);
}

}  // namespace kelm
