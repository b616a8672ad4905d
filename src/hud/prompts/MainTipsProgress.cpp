/*
 * Counts a timed action up by frame time from ShowData until it calls OverTimeRes, showing the
 * seconds left and a bar that fills.
 */
#include "hud/prompts/MainTipsProgress.h"

#include "base/Format.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(MainTipsProgress, Component, FIELDS(descObj, labelObj, progressObj));

void MainTipsProgress::ShowData(const Ptr<MainBtnProgressParam>& running) {
  m_CurTime = running->CurProgressTime();
  m_DurationTime = running->ProgressTime();
  descObj->SetText(running->ProgressDesc());
  ShowTime();
}

void MainTipsProgress::Update() {
  m_CurTime += Clock::DeltaTime();
  ShowTime();
  if (m_CurTime < m_DurationTime) return;
  m_CurTime = 0;
  OverTimeRes();
}

void MainTipsProgress::ShowTime() {
  // A duration of 0 counts as over, which keeps the division below from running with it. At 1 of 4
  // seconds the label reads 3.0 and the bar stands at 0.25.
  const bool over = m_CurTime >= m_DurationTime;
  labelObj->SetText(over ? "0" : Format("{0:#0.0}", m_DurationTime - m_CurTime));
  progressObj->SetValue(over ? 1 : m_CurTime / m_DurationTime);
}

}  // namespace kelm
