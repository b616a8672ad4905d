/*
 * Switches the page between two views by the offer's opening time: 0 gives the unopened view,
 * anything else the view with the drawn rate. InitComponent first takes all four button handlers
 * off, and the code after it puts back those that the current state allows. In the opened view
 * SetTimeView picks one of three states: topped up, still running with a countdown, or over. The
 * countdown closes the offer on screen by itself when it reaches zero, without waiting for a
 * notice. Hiding the page stops the countdown and removes the effect.
 */
#include "features/welfare/festival/FestivalRecharge.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Festival.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "protocol/Festivals.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(FestivalRecharge, FestivalPage,
          FIELDS(BOpen, BRefresh, BGet, BRecharge, LRefreshCost, LPresentDiamond, LDownTime, LeftTitleBg, LTitleDes,
                 LBottleDes, LRate, LUnknow, LRefreshCount, RefreshDes, RefreshDiaImg, LRecharged, LOver));

namespace {

// One day; Offer leaves out the last second, so the offer is open for elapsed times below 86399.
constexpr uint32_t kOfferSeconds = 86400;
constexpr int kMsgConfirmRedraw = 100929;
constexpr float kEffectSeconds = 5;
constexpr int kFullPrice = 100;

const ProtoBuf::FestivalRechargePb* Page() {
  const auto& info = FestivalMgr::Inst().CurFestivalInfo;
  if (!info || !info->has_festival() || !info->festival().has_festival_recharge()) return nullptr;
  return &info->festival().festival_recharge();
}

// The source label serves as a store for its text, which is copied into another label between
// colour codes.
std::string Green(const Ref<sp2dUILabel>& source) { return Format("[00FF00]{0}[-]", source->GetText()); }

}  // namespace

void FestivalRecharge::Initialize() {
  OperatePages::KeepText(refreshCountStr, LRefreshCount);
  OperatePages::KeepText(rateStr, LRate);
}

void FestivalRecharge::InitComponent() {
  // A rebuild would otherwise add the handlers a second time, and a button that is no longer
  // allowed would still react.
  BOpen->clicked -= {this, &FestivalRecharge::OpenRateEvent};
  BRefresh->clicked -= {this, &FestivalRecharge::RefreshRateEvent};
  BRecharge->clicked -= {this, &FestivalRecharge::RechargeEvent};
  BGet->clicked -= {this, &FestivalRecharge::GetEvent};
  const ProtoBuf::FestivalRechargePb* page = Page();
  // Without recharge data the default message has an open time of 0, so the page falls into the
  // unopened view below.
  const ProtoBuf::FestivalRechargeProto info =
      page && page->has_recharge() ? page->recharge() : ProtoBuf::FestivalRechargeProto();
  const auto row = ConfigMgr::GetFestivalMuban_chongzhiCfg(static_cast<int>(info.operate_id()));
  // Kept in a field because the redraw prompt needs the price later, when the button is pressed.
  RefRateCost = row ? row->refreshPrice : 0;
  if (info.open_time() == 0) {
    // A countdown left from an earlier build would go on, and at zero it would bring LDownTime
    // back into the unopened view.
    CancelCountDown();
    BOpen->clicked += {this, &FestivalRecharge::OpenRateEvent};
    return ShowStep1();
  }
  LPresentDiamond->SetText(ToText(info.diamond()));
  const int total = row ? row->refreshTimes : 0;
  // With 5 redraws in total and 2 used, the label gets 3/5; with 6 used it gets 0/5 instead of a
  // negative number. The 64-bit cast keeps the unsigned count and the signed total comparable.
  const int left =
      static_cast<int64_t>(info.refrsh_times()) > total ? 0 : total - static_cast<int>(info.refrsh_times());
  LRefreshCount->SetText(OperatePages::Fill(refreshCountStr, Format("{0}/{1}", left, total)));
  LRefreshCost->SetText(ToText(RefRateCost));
  // Only the returned rate goes into the label; the price that the call writes to its last
  // argument is not needed here.
  int unused = 0;
  LRate->SetText(
      OperatePages::Fill(rateStr, FestivalMgr::Inst().GetPriceOff(kFullPrice, static_cast<int>(info.rate()), unused)));
  FestivalMgr& festivals = FestivalMgr::Inst();
  const Ref<sp2dUILabel> claim = LabelOf(BGet);
  // Tested before finish: with no diamonds earned there is nothing to claim, whatever finish says.
  if (info.diamond() == 0) {
    festivals.BtnCannotGet(BGet, claim, true);
  } else if (info.finish()) {
    festivals.BtnIsGot(BGet, claim, true);
  } else {
    festivals.BtnCanGet(BGet, claim, true);
    BGet->clicked += {this, &FestivalRecharge::GetEvent};
  }
  SetTimeView(info, total);
  ShowStep2();
}

void FestivalRecharge::ShowStep1() {
  BOpen->SetActive(true);
  BRecharge->SetActive(false);
  // InitComponent returns before its own claim button step in this view, so the button is set
  // here.
  FestivalMgr::Inst().BtnCannotGet(BGet, LabelOf(BGet), true);
  for (const Ref<Component>& part :
       {Ref<Component>(LRefreshCost), Ref<Component>(LPresentDiamond), Ref<Component>(LDownTime),
        Ref<Component>(LTitleDes), Ref<Component>(LRate), Ref<Component>(LRefreshCount)}) {
    part->SetActive(false);
  }
  LeftTitleBg->SetEnabled(false);
  LBottleDes->SetActive(true);
  LUnknow->SetActive(true);
  RefreshDes->SetActive(false);
  RefreshDiaImg->SetActive(false);
}

void FestivalRecharge::ShowStep2() {
  BOpen->SetActive(false);
  BRecharge->SetActive(true);
  for (const Ref<Component>& part :
       {Ref<Component>(LRefreshCost), Ref<Component>(LPresentDiamond), Ref<Component>(LDownTime),
        Ref<Component>(LTitleDes), Ref<Component>(LRate), Ref<Component>(LRefreshCount)}) {
    part->SetActive(true);
  }
  LeftTitleBg->SetEnabled(true);
  LBottleDes->SetActive(false);
  LUnknow->SetActive(false);
  RefreshDes->SetActive(true);
  RefreshDiaImg->SetActive(true);
}

// The rate holds for a day after the opening, cut at the festival's end.
void FestivalRecharge::SetTimeView(const ProtoBuf::FestivalRechargeProto& info, int totalCount) {
  const FestivalPage::OfferTime offer = Offer(info.open_time(), kOfferSeconds);
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Earned diamonds mean that the top-up has been made, so the countdown ends even though the
  // window is still open.
  if (offer.open && info.diamond() != 0) {
    CancelCountDown();
    LDownTime->SetText(Green(LRecharged));
    festivals.BtnIsGot(BRecharge, LabelOf(BRecharge), false);
  } else if (offer.open) {
    festivals.BtnCanGet(BRecharge, LabelOf(BRecharge), false);
    BRecharge->clicked += {this, &FestivalRecharge::RechargeEvent};
    // Once the redraws are used up, BRefresh stays without a handler.
    if (static_cast<int64_t>(info.refrsh_times()) < totalCount) {
      BRefresh->clicked += {this, &FestivalRecharge::RefreshRateEvent};
    }
    // The two values belong together: the seconds left, and the server time at which they were
    // counted. CountDownTime works out the rest from both, so they are set before it runs.
    mInitLeftTime = offer.left;
    mInitTime = offer.now;
    LDownTime->SetText("");
    // Called once directly, because the repeating call first fires after a second and the label
    // would stay empty until then. The handlers are attached above, since this call takes them off
    // again if no time is left.
    CountDownTime();
    StartCountDown();
  } else {
    CancelCountDown();
    festivals.BtnCannotGet(BRecharge, LabelOf(BRecharge), false);
    // A player who topped up in time still sees the topped-up text after the window has closed.
    LDownTime->SetText(info.diamond() != 0 ? Green(LRecharged) : LOver->GetText());
  }
}

void FestivalRecharge::CountDownTime() {
  uint32_t left = 0;
  const std::string text = GuildData::Inst().GetLeftTimeHMS(mInitLeftTime, mInitTime, left, true);
  LDownTime->SetText(Format("[FF0000]{0}[-]", text));
  // From here on the time is up: the timer stops and both the purchase and the redraw are taken
  // away. The claim button is not touched, so an earned present can still be claimed.
  if (left != 0) return;
  CancelCountDown();
  BRecharge->clicked -= {this, &FestivalRecharge::RechargeEvent};
  BRefresh->clicked -= {this, &FestivalRecharge::RefreshRateEvent};
  FestivalMgr::Inst().BtnCannotGet(BRecharge, LabelOf(BRecharge), false);
  LDownTime->SetText(LOver->GetText());
  LDownTime->SetActive(true);
}

void FestivalRecharge::StartCountDown() {
  // Rebuilding the page while a countdown runs would otherwise leave two timers on the same label.
  CancelCountDown();
  CallRepeating(1, 1, {this, &FestivalRecharge::CountDownTime});
}

void FestivalRecharge::CancelCountDown() { CancelCall({this, &FestivalRecharge::CountDownTime}); }

void FestivalRecharge::OpenRateEvent() {
  PlayEffect();
  // The first draw and a confirmed redraw send the same request; the redraw alone asks the player
  // first.
  FestivalMgr::Inst().OnFestivalDiscountReq();
}

void FestivalRecharge::RefreshRateEvent() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmRedraw, {this, &FestivalRecharge::ConfirmEvent},
                        RefRateCost);
}

void FestivalRecharge::ConfirmEvent(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  PlayEffect();
  FestivalMgr::Inst().OnFestivalDiscountReq();
}

void FestivalRecharge::PlayEffect() {
  // m_effect holds a single effect, so the earlier one is removed before its reference is
  // overwritten.
  DestroyEffect();
  m_effect = UIEffectMgr::Inst().CreateEffect(efxPath, BRefresh->GetNode(), kEffectSeconds);
}

void FestivalRecharge::DestroyEffect() {
  if (m_effect) UIEffectMgr::Inst().RemoveEffect(m_effect);
  m_effect = nullptr;
}

void FestivalRecharge::RechargeEvent() { WelfareData::Instance().OpenPurchase(); }

void FestivalRecharge::GetEvent() {
  const ProtoBuf::FestivalRechargePb* page = Page();
  FestivalMgr& festivals = FestivalMgr::Inst();
  // Read again at the press, so the claim carries the operate id of the info current at that
  // moment.
  festivals.FestivalOperateId = page && page->has_recharge() ? page->recharge().operate_id() : 0;
  festivals.GetFestivalReward();
}

void FestivalRecharge::OnHidden() {
  CancelCountDown();
  DestroyEffect();
  FestivalPage::OnHidden();
}

}  // namespace kelm
