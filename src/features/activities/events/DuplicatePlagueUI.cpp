/*
 * Copies two counts from ActivityMgr onto two labels, once when the panel is shown and again on
 * each DuplicateInfo notice. The notice is just a trigger: the numbers are read from the manager's
 * fields, which must be up to date before it is sent.
 */
#include "features/activities/events/DuplicatePlagueUI.h"

#include "base/Format.h"
#include "combat/autofight/FightHelper.h"
#include "engine/scene/Registration.h"
#include "features/activities/ActivityMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(DuplicatePlagueUI, Component, FIELDS(revive, infection));

void DuplicatePlagueUI::OnShown() {
  // Painted before listening, so the labels hold the present counts without waiting for a notice.
  ShowNumbers();
  WhileShown::Of(this).Listen(enumGameEvent::UI_Activity, {this, &DuplicatePlagueUI::BindData});
}

void DuplicatePlagueUI::OnHidden() { FightHelper::Inst().ShowFightJump(); }

void DuplicatePlagueUI::BindData(const Any& obj) {
  const auto news = As<ActivityMgr::ActivityRetnObj>(obj);
  if (news && news->type == ActivityMgr::ActivityRetnType::DuplicateInfo) ShowNumbers();
}

void DuplicatePlagueUI::ShowNumbers() {
  const ActivityMgr& activities = ActivityMgr::Inst();
  revive->SetText(ToText(activities.SurviveNum));
  infection->SetText(ToText(activities.InjectNum));
}

}  // namespace kelm
