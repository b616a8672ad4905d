/*
 * Lists the online gifts and counts down to the next one. InitComponent fills the list and starts
 * the count if time is left; CountDownTime works the rest out anew from WelfareData on every tick,
 * and at zero asks the server for fresh data. StopTimer merely clears mTicking, which makes later
 * Ticks do nothing. Claims go from the rows to WelfareData, which sends the request.
 */
#include "features/welfare/pages/OnlineGiftPanel.h"

#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "protocol/Welfare.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

COMPONENT(OnlineGiftItem, BaseItem, FIELDS(LDes, BGet, Got, Line));
COMPONENT(OnlineGiftPanel, SBasePanel, FIELDS(LDes, LNext, LTime, LAllTaken, LI));

namespace {

// Gives 0 as long as there is no online gift data.
uint32_t OnlineGiftActivityId() {
  const auto& data = WelfareData::Instance().OnlineGiftData;
  return data ? data->act_info().act_info().act_id() : 0;
}

}  // namespace

void OnlineGiftItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto gift = As<ProtoBuf::WelfareItemInfo>(data);
  if (!gift) return;
  ConditionId = static_cast<int>(gift->item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  mDownNu = row ? row->downNu : 0;
  LDes->SetText(WelfarePages::Condition(row));
  Line->Init(row ? row->jiangLi : 0);

  // Comes before the early return for claimed gifts, so a row bound again to a claimed gift keeps
  // no handler. It is added back only for a finished, unclaimed one.
  BGet->clicked -= {this, &OnlineGiftItem::GetEvent};
  Got->SetActive(gift->is_receive_reward());
  BGet->GetNode()->SetActive(!gift->is_receive_reward());
  if (gift->is_receive_reward()) return;
  UIUtility::SetPressable(BGet, gift->is_finish());
  if (gift->is_finish()) BGet->clicked += {this, &OnlineGiftItem::GetEvent};
}

void OnlineGiftItem::GetEvent() {
  WelfareData::Instance().GetOperateWelfareGiftReq(OnlineGiftActivityId(), ConditionId);
  WelfarePages::Track("WelfareAnnoucement/OnlinePack/" + std::to_string(mDownNu));
}

void OnlineGiftItem::SetSelected() {}
void OnlineGiftItem::SetUnSelected() {}

void OnlineGiftPanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  LDes->SetText(WelfarePages::Description(welfare.OnlineGiftId));
  LI->m_selIndexRes -= {this, &OnlineGiftPanel::ListEvent};
  LI->m_selIndexRes += {this, &OnlineGiftPanel::ListEvent};
  LI->selIndex = 0;
  const auto gifts = welfare.GetOnlineGiftData();
  LI->BindData(WelfarePages::InShownOrder(gifts ? *gifts : List<ProtoBuf::WelfareItemInfo>(), shownOrder));
  LI->Show();
  // With every gift of the day taken there is no next one to count down to.
  const bool allTaken = gifts && !gifts->IsEmpty() &&
                        !gifts->Exists([](const ProtoBuf::WelfareItemInfo& gift) { return !gift.is_receive_reward(); });
  LNext->SetActive(!allTaken);
  LTime->GetNode()->SetActive(!allTaken);
  LAllTaken->SetActive(allTaken);
  // The flag must be cleared before the direct CountDownTime call: a page filled with no time left
  // then sends no request. Otherwise an answer that refills the page at zero could set off request
  // after request.
  StopTimer();
  CountDownTime();
  if (realLeftTime != 0) StartTimer();
}

void OnlineGiftPanel::CountDownTime() {
  const WelfareData& welfare = WelfareData::Instance();
  realLeftTime = Utility::GetServerRealLeftSec(welfare.OnlineGiftLeftTime(), welfare.OnlineGiftInitTime());
  LTime->SetText(UIUtility::Clock(realLeftTime, true));
  if (realLeftTime != 0) return;
  // The count ran out while the page was shown: the next gift is earned, and the server's answer lights its Claim.
  if (mTicking) WelfareData::Instance().OnlineGiftInfoReq();
  // With the flag cleared after the request, the following Ticks at zero do not ask again.
  StopTimer();
}

void OnlineGiftPanel::StartTimer() {
  mTicking = true;
  WhileShown::Of(this).Repeat(0, 1, {this, &OnlineGiftPanel::Tick});
}

void OnlineGiftPanel::Tick() {
  if (mTicking) CountDownTime();
}

void OnlineGiftPanel::StopTimer() { mTicking = false; }

// Without this, Tick could keep counting and send the request for a page that is no longer shown.
void OnlineGiftPanel::OnHidden() { StopTimer(); }

void OnlineGiftPanel::ListEvent() {}

}  // namespace kelm
