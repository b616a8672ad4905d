/*
 * Lists the applicants held by UITeamMgr and rebuilds the list when its events say they have
 * changed. InitData opens the tab with a reset list and takes down the red mark; later
 * UpdateRequestTeam notices rebuild the rows without the reset. Other kinds of team notice are
 * ignored.
 */
#include "features/team/windows/UICreateTeamRequestUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(UICreateTeamRequestUI, Component, FIELDS(clearBtnObj, container), OPTIONAL(noneObj), HANDLERS(OnclickClear));

void UICreateTeamRequestUI::InitData() {
  SetEnable(true);
  UpdateRequestTeam(true);
  clearBtnObj->SetActive(UITeamMgr::Inst().isLeader());
  UITeamMgr::Inst().set_isShowRed(false);
}

void UICreateTeamRequestUI::SetEnable(bool enable) { GetNode()->SetActive(enable); }

void UICreateTeamRequestUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &UICreateTeamRequestUI::UpdateTeamCallback});
}

void UICreateTeamRequestUI::UpdateTeamCallback(const Any& notice) {
  const auto team = As<UITeamMgr::TeamRetnObj>(notice);
  if (team && team->m_Type == UITeamMgr::TeamRetnType::UpdateRequestTeam) UpdateRequestTeam(false);
}

void UICreateTeamRequestUI::UpdateRequestTeam(bool reset) {
  List<Ptr<InstanceCharInfoItem>> rows;
  for (const Ptr<InstanceCharInfoItem>& applicant : *UITeamMgr::Inst().RequestTeamInfoLib()) rows.Add(applicant);
  // Seven applicants leave a spare of 2, so three empty rows are added to make 10; five leave 0
  // and add none. No applicants also leave 0, hence the extra test, which fills one whole page.
  const int spare = rows.Count() % count;
  if (spare != 0 || rows.IsEmpty()) {
    for (int i = spare; i < count; ++i) rows.Add(nullptr);
  }
  if (reset) {
    container->selIndex = 0;
  } else {
    container->selIndex = -1;
    container->isReset = false;
  }
  container->clickSelIndex = 0;
  container->BindData(rows);
  container->Show();
  // The empty places fill the page, so the list itself never looks empty.
  if (noneObj) noneObj->SetActive(UITeamMgr::Inst().RequestTeamInfoLib()->GetItemCount() == 0);
}

void UICreateTeamRequestUI::OnclickClear() {
  // Asked again at the tap, because InitData set the button on opening and the lead may have
  // passed on since.
  if (UITeamMgr::Inst().isLeader()) UITeamMgr::Inst().RequestClearApplyList();
}

}  // namespace kelm
