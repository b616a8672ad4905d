/*
 * Listens to the activity event while shown and copies name and running time from matching news
 * into the banner. The two buttons work apart from that data: one sends a request through
 * ActivityMgr, the other opens the plague window.
 */
#include "features/activities/windows/ActivityMainUI.h"

#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/windows/ActivityMainParam.h"
#include "features/activities/windows/PlagueWinParam.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/plates/TopTimeInfo.h"

namespace kelm {

COMPONENT(ActivityMainUI, Component, FIELDS(time, m_Name), HANDLERS(Clicked, PlagueClicked));

void ActivityMainUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Activity, {this, &ActivityMainUI::ShowData});
}

void ActivityMainUI::ShowData(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  // The same event carries other kinds of news, such as the New that ActivityUI waits for, so both
  // the kind and the payload are checked before the banner changes.
  if (!news || news->type != ActivityMgr::ActivityRetnType::ActivityOpen) return;
  const auto param = As<ActivityMainParam>(news->obj);
  if (!param) return;
  mainParam = param;
  m_Name->SetText(param->name);
  // Counting up from the seconds it has run, with the name shown.
  time->ShowData(static_cast<uint32_t>(param->time), true, true, false);
}

void ActivityMainUI::Clicked() { ActivityMgr::Inst().RequestKillingInfo(); }

void ActivityMainUI::PlagueClicked() {
  const auto param = New<PlagueWinParam>();
  param->plagueType = 0;
  ActivityMgr::Inst().ShowWindow(WinID::PlagueActivity, param);
}

}  // namespace kelm
