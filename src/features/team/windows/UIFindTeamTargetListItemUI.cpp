/*
 * Draws a row of the target tree by switching between a category look and a sub-target look. The
 * row does not keep whether it is chosen: BindData compares its node's id with the static page ids
 * of UIFindTeamTargetUI, so those must be up to date before the list is drawn. The auto-match mark
 * is separate from that choice and is refreshed both on binding and on an UpdateAutoMatch notice.
 */
#include "features/team/windows/UIFindTeamTargetListItemUI.h"

#include "config/tables/Team.h"
#include "engine/scene/Registration.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UIFindTeamTargetUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UIFindTeamTargetListChildItemUI, Component, FIELDS(sName, check, uncheck));
COMPONENT(UIFindTeamTargetListFaItemUI, UIFindTeamTargetListChildItemUI, FIELDS(dir1, dir2));
COMPONENT(UIFindTeamTargetListItemUI, BaseItem, FIELDS(faPapeItemUI, childPageItemUI),
          OPTIONAL(matchObj, faMarkAt, childMarkAt));

namespace {

constexpr int kSettingMode = 0;

}  // namespace

void UIFindTeamTargetListFaItemUI::SetSelected() {
  UIFindTeamTargetListChildItemUI::SetSelected();
  dir1->SetActive(true);
  dir2->SetActive(false);
}

void UIFindTeamTargetListFaItemUI::SetUnSelected() {
  UIFindTeamTargetListChildItemUI::SetUnSelected();
  dir1->SetActive(false);
  dir2->SetActive(true);
}

// Must follow SetSelected or SetUnSelected, since each of them turns one of the arrows on again.
void UIFindTeamTargetListFaItemUI::SetDirHide() {
  dir1->SetActive(false);
  dir2->SetActive(false);
}

void UIFindTeamTargetListChildItemUI::SetText(const std::string& text) { sName->SetText(text); }
void UIFindTeamTargetListChildItemUI::SetEnabled(bool shown) { GetNode()->SetActive(shown); }

void UIFindTeamTargetListChildItemUI::SetSelected() {
  check->SetActive(true);
  uncheck->SetActive(false);
}

void UIFindTeamTargetListChildItemUI::SetUnSelected() {
  check->SetActive(false);
  uncheck->SetActive(true);
}

void UIFindTeamTargetListItemUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &UIFindTeamTargetListItemUI::TeamRetn});
}

void UIFindTeamTargetListItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  mTeamTargetData = As<UITeamTaskTargetInfoItem>(data);
  if (!mTeamTargetData) return;
  const UITeamTaskTargetInfoItem& node = *mTeamTargetData;
  currentType = node.mPageLabelType;
  // Anything other than Child takes the category look, None included.
  const bool top = currentType != TeamObjectPageLabelType::Child;
  faPapeItemUI->SetEnabled(top);
  childPageItemUI->SetEnabled(!top);
  if (top) {
    CurrentFa(node);
  } else {
    childPageItemUI->SetText(node.TeamName());
    if (UIFindTeamTargetUI::CurrentChildPageId == node.TeamObjectID()) {
      childPageItemUI->SetSelected();
    } else {
      childPageItemUI->SetUnSelected();
    }
  }
  ShowMatch();
}

void UIFindTeamTargetListItemUI::CurrentFa(const UITeamTaskTargetInfoItem& node) {
  // A second tap on an open category sets CurrentFaPageId to 0, so on the redraw its row falls to
  // the unselected branch and shows the closed arrow.
  if (UIFindTeamTargetUI::CurrentFaPageId == node.TeamObjectID()) {
    faPapeItemUI->SetSelected();
  } else {
    faPapeItemUI->SetUnSelected();
  }
  const bool setting = UIFindTeamTargetUI::CurrentType == kSettingMode;
  faPapeItemUI->SetText(setting ? node.TeamName() : node.FindName());
  // The first rows are targets of their own, with nothing to open.
  if (m_Index == 0 || (!setting && m_Index == 1)) faPapeItemUI->SetDirHide();
}

void UIFindTeamTargetListItemUI::ShowMatch() {
  // The layout may lack the mark, and a team notice may reach a row that holds no target.
  if (!matchObj || !mTeamTargetData) return;
  const UITeamMgr& team = UITeamMgr::Inst();
  bool shown = false;
  // A sub-target is marked by its own id, a category by sharing FObjectNameID with the matched
  // target. If target 12 has FObjectNameID 3, the mark appears on sub-target 12 and on the
  // category with 3, so it can be seen while the category is closed. Without a config row for the
  // matched target no category is marked.
  if (team.IsAutoMatchTeam()) {
    if (currentType == TeamObjectPageLabelType::Child) {
      shown = mTeamTargetData->TeamObjectID() == team.TeamObjectId;
    } else if (const auto target = ConfigMgr::GetTeamTeamCfg(team.TeamObjectId)) {
      shown = mTeamTargetData->FObjectNameID() == target->FObjectNameID;
    }
  }
  // One mark serves both looks, so it moves to the anchor of the current one. Where the layout has
  // no such anchor, the mark stays where it is.
  const Ref<Node>& place = currentType == TeamObjectPageLabelType::Child ? childMarkAt : faMarkAt;
  if (place) matchObj->SetLocalPosition(place->LocalPosition());
  matchObj->SetActive(shown);
}

void UIFindTeamTargetListItemUI::TeamRetn(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (notice && notice->m_Type == UITeamMgr::TeamRetnType::UpdateAutoMatch) ShowMatch();
}

}  // namespace kelm
