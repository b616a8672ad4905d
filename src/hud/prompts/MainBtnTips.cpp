/*
 * Draws what MainTipsMgr holds on two views, the button and the bar. The manager's event says
 * which of the two has changed, and ShowBtn or ShowProgress then reads the present state anew, so
 * nothing is stored here. Presses and finished timers travel the other way, from the views to the
 * manager, and are followed by a redraw.
 */
#include "hud/prompts/MainBtnTips.h"

#include "config/tables/Button.h"
#include "engine/scene/Registration.h"
#include "hud/prompts/MainTipsBtnItem.h"
#include "hud/prompts/MainTipsMgr.h"
#include "hud/prompts/MainTipsProgress.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

COMPONENT(MainBtnTips, Component, FIELDS(mainBtn, progressObj));

namespace {

// A progress whose row has an icon runs around the button, and any other on the bar.
bool IsProgressOnButton() {
  const auto& progress = MainTipsMgr::Inst().mainBtnProgressParam();
  return progress && progress->config() && !progress->config()->icon.empty();
}

}  // namespace

void MainBtnTips::OnCreated() {
  mainBtn->clickRes = {this, &MainBtnTips::BtnClickRes};
  mainBtn->progressRes = {this, &MainBtnTips::ProgressRes};
  progressObj->OverTimeRes = {this, &MainBtnTips::ProgressRes};
}

void MainBtnTips::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::MainUIBtnTips, {this, &MainBtnTips::MainCallback});
  // Changes made while this was hidden were not heard, so both views are brought up to date on
  // each showing.
  ShowBtn();
  ShowProgress();
}

void MainBtnTips::MainCallback(const Any& change) {
  if (Cast<int>(change) == MainTipsMgr::kButtonChanged) ShowBtn();
  if (Cast<int>(change) == MainTipsMgr::kProgressChanged) ShowProgress();
}

void MainBtnTips::ShowBtn() {
  const auto prompt = MainTipsMgr::Inst().mainBtnTipsParam();
  mainBtn->SetActive(prompt || IsProgressOnButton());
  // A progress that runs on the button keeps it. The prompt's data would reset the button to its
  // normal state and stop the ring.
  if (prompt && !IsProgressOnButton()) mainBtn->ShowData(prompt);
}

void MainBtnTips::ShowProgress() {
  const auto progress = MainTipsMgr::Inst().mainBtnProgressParam();
  const bool onButton = IsProgressOnButton();
  progressObj->SetActive(progress && !onButton);
  if (onButton) {
    mainBtn->SetActive(true);
    mainBtn->ShowData(progress);
    return;
  }
  // A button that still showed the old progress would take no presses.
  if (mainBtn->IsInProgress()) ShowBtn();
  if (progress) progressObj->ShowData(progress);
}

void MainBtnTips::BtnClickRes(MainBtnState state) {
  MainTipsMgr::Inst().Press(state);
  // Press may take the prompt away without an event, for instance when a timed action starts, so
  // the button is redrawn here. A press during the cooldown changes nothing.
  if (state != MainBtnState::CDing) ShowBtn();
}

void MainBtnTips::ProgressRes() {
  MainTipsMgr::Inst().OverProgressTips();
  // The manager announces a change only if a progress was still running, so the views are
  // refreshed here in either case.
  ShowProgress();
}

}  // namespace kelm
