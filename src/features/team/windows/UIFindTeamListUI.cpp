/*
 * Refills the list of teams whenever an OtherTeam notice arrives on UI_Team_Event. The rows come
 * straight from the library that UITeamMgr holds, so sorting here reorders that library itself and
 * not a copy.
 */
#include "features/team/windows/UIFindTeamListUI.h"

#include "engine/scene/Registration.h"
#include "features/team/OtherTeamDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Team.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(UIFindTeamListUI, Component, FIELDS(container));

void UIFindTeamListUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &UIFindTeamListUI::OnRequestCallback});
}

void UIFindTeamListUI::OnRequestCallback(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (!notice || notice->m_Type != UITeamMgr::TeamRetnType::OtherTeam) return;
  // An earlier click refers to a place in the previous result, so it is dropped before the new
  // rows go in.
  container->clickSelIndex = ItemContainer::kNone;
  const Ptr<OtherTeamDataLibrary>& teams = UITeamMgr::Inst().OtherTeamInfoLib();
  teams->Sort();
  container->ShowNewItems(teams->mList, ItemContainer::kNone);
}

}  // namespace kelm
