/*
 * Counts down while shown and asks to leave the war when the count reaches zero. Each tick books
 * the next, so the chain ends by itself at zero or when hiding cancels it. Showing cancels first
 * as well, so two chains cannot run side by side.
 */
#include "features/camp/war/CampFightCount.h"

#include "base/Format.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(CampFightCount, Component, FIELDS(timeObj));

void CampFightCount::SetShowTime(int) {}

void CampFightCount::OnShown() {
  Component::OnShown();
  Cancel();
  timeObj->GetNode()->SetActive(true);
  leftTime = kBack;
  timeObj->SetText(ToText(leftTime));
  // No delay before the first tick: 15 gives way to 14 almost at once, and the request follows
  // about 14 seconds after showing.
  GameTimer::Inst().AddCallBack({this, &CampFightCount::ShowLeftTime}, 0.0f);
}

void CampFightCount::OnHidden() {
  Cancel();
  Component::OnHidden();
}

void CampFightCount::Cancel() { GameTimer::Inst().DelCallBack({this, &CampFightCount::ShowLeftTime}); }

void CampFightCount::ShowLeftTime() {
  --leftTime;
  if (leftTime <= 0) {
    timeObj->GetNode()->SetActive(false);
    ActivityMgr::Inst().RequestLeaveCampWar();
    return;
  }
  timeObj->SetText(ToText(leftTime));
  GameTimer::Inst().AddCallBack({this, &CampFightCount::ShowLeftTime}, 1.0f);
}

}  // namespace kelm
