/*
 * Draws a found team as a row whose member places are list items of their own, and carries the
 * request to join between them. BindData fills the leader's part and ShowTeam the places. A tap on
 * an empty place climbs to the row, which sends the request; a later team event makes the row set
 * isApplyed and redraw, and the places read that flag back from it.
 */
#include "features/team/windows/UIFindTeamRequestItemUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Team.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(UIFindTeamRequestItemUI, BaseItem, FIELDS(prof, playerName, playerLevel, teamListContainer),
          HANDLERS(RequestJoinTeam));
COMPONENT(UIFindTeamRequestTeamItemUI, BaseItem, FIELDS(uiItem, normalObj, prof, playerLevel, applyedObj),
          HANDLERS(OnApply));

namespace {

constexpr int kMarkedPlace = 3;  // the only place that shows the applied mark

}  // namespace

void UIFindTeamRequestItemUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &UIFindTeamRequestItemUI::Callback});
}

void UIFindTeamRequestItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  info = As<OtherTeamInfo>(data);
  // A row can be bound again to another team, so the mark must not carry over. Binding the same
  // team again clears it too, until the next matching event.
  isApplyed = false;
  if (!info) return;
  // The class pictures, of which the other set lacks the fifth class.
  prof->SetSprite(UIUtility::GetIconByRoleVocation(static_cast<int>(info->prof())));
  playerName->SetText(info->name());
  playerLevel->SetText(Format("Lv {0}", info->level()));
  ShowTeam();
}

// The empty places are added to what the row shows, never to the server's record, which a later redraw reads again.
void UIFindTeamRequestItemUI::ShowTeam() {
  if (!info) return;
  // Two members give two copies followed by two empty values, and a place knows itself to be empty
  // because As<TeamMemberInfo> finds nothing in its data.
  List<Any> places;
  for (const TeamMemberInfo& member : info->memberList()) places.Add(New<TeamMemberInfo>(member));
  while (places.Count() < kPlaces) places.Add(Any());
  teamListContainer->ShowItems(places);
}

void UIFindTeamRequestItemUI::RequestJoinTeam() {
  if (info) UITeamMgr::Inst().RequestApplyJoin(info->leaderId());
}

void UIFindTeamRequestItemUI::Callback(const Any&) {
  // The event's own content is not looked at. Whatever the team event, the row compares its leader
  // with the one last applied to, so rows of other teams ignore it.
  if (!info || info->leaderId() != UITeamMgr::Inst().applyJoinLeaderId) return;
  isApplyed = true;
  ShowTeam();
}

// Found through the node tree on each call, so the row need not hand itself to its places. The
// result can be empty, and both callers check it.
Ref<UIFindTeamRequestItemUI> UIFindTeamRequestTeamItemUI::parentItemUI() const {
  return GetNode()->GetComponentInParent<UIFindTeamRequestItemUI>();
}

void UIFindTeamRequestTeamItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  if (const auto member = As<TeamMemberInfo>(data)) {
    uiItem->SetActive(false);
    normalObj->SetActive(true);
    prof->SetSprite(UIUtility::GetIconByRoleVocation(static_cast<int>(member->profession())));
    playerLevel->SetText(Format("Lv {0}", member->level()));
    applyedObj->SetActive(false);
    return;
  }
  normalObj->SetActive(false);
  const Ref<UIFindTeamRequestItemUI> row = parentItemUI();
  const bool applied = row && row->isApplyed;
  // With two members, places 2 and 3 are empty and both offer to apply. Once applied, both hide
  // the control, 3 shows the mark and 2 stays blank.
  uiItem->SetActive(!applied);
  applyedObj->SetActive(applied && m_Index == kMarkedPlace);
}

void UIFindTeamRequestTeamItemUI::OnApply() {
  if (const Ref<UIFindTeamRequestItemUI> row = parentItemUI()) row->RequestJoinTeam();
}

}  // namespace kelm
