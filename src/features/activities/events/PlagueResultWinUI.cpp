/*
 * Shows one of two panels according to the campID in the window's parameter and starts that
 * panel's countdown. The countdown only drives the label: the request to leave the instance is
 * sent by the tap, and reaching 0 just stops the timer.
 */
#include "features/activities/events/PlagueResultWinUI.h"

#include "config/lookups/Texts.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeUnit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/PlagueWinResult.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(PlagueResultUI, Component, FIELDS(descObj));
COMPONENT(PlagueResultWinUI, IWin, FIELDS(win, fail), HANDLERS(bgBtn_OnClick));

namespace {

constexpr int kMsgLeaveIn = 100112;

}  // namespace

void PlagueResultUI::BindData() {
  timeleft = kSeconds;
  TimeBegin();
}

void PlagueResultUI::TimeBegin() {
  CancelInvoke();
  // Read before TimeShow, which lowers timeleft. Starting from 1, a later test would see 0, make
  // no timer and leave the label at 1.
  const bool goesOn = timeleft != 0;
  TimeShow();
  if (goesOn) m_timer = GameTimer::Inst().CreateTimer({this, &PlagueResultUI::TimeShow}, 1, 1);
}

void PlagueResultUI::TimeShow() {
  descObj->SetActive(true);
  descObj->SetText(Utility::getMsgContentFromId(kMsgLeaveIn, timeleft));
  // The 0 is painted before the stop, so from 15 the label runs 15, 14 and so on to 0 in sixteen
  // calls, the first made directly by TimeBegin.
  if (timeleft == 0) return CancelInvoke();
  timeleft -= 1;
}

void PlagueResultUI::CancelInvoke() {
  if (m_timer) GameTimer::Inst().FreeTimer(m_timer);
}

void PlagueResultUI::OnHidden() { CancelInvoke(); }

void PlagueResultWinUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // A campID other than 1 shows the loss.
  const bool won = Param<PlagueWinResult>()->campID == kSurvivorsWon;
  win->SetActive(won);
  fail->SetActive(!won);
  (won ? win : fail)->BindData();
}

void PlagueResultWinUI::bgBtn_OnClick() {
  InstanceMgr::Inst().RequestInstanceLeave();
  win->CancelInvoke();
  fail->CancelInvoke();
  UIMgr::Inst().Close(WinID::PlagueResult);
}

}  // namespace kelm
