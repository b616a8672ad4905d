/*
 * Keeps the state of the target tree and turns taps into a new visible list, new highlight ids and
 * a report to the owner. InitData finds the wanted target, reports it and draws the first list, so
 * the owner assigns callback beforehand. Later taps come through m_selIndexRes to TeamSetItems,
 * which picks a sub-target or opens and closes a category. Rows read the static ids while they are
 * drawn, so these are written before ShowList in both paths.
 */
#include "features/team/windows/UIFindTeamTargetUI.h"

#include "engine/scene/Registration.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"

namespace kelm {

COMPONENT(UIFindTeamTargetUI, Component, FIELDS(container));

namespace {

using Nodes = List<Ptr<UITeamTaskTargetInfoItem>>;

int PositionOf(const Nodes& nodes, int teamObjectId) {
  return nodes.FindIndex(
      [teamObjectId](const Ptr<UITeamTaskTargetInfoItem>& node) { return node->TeamObjectID() == teamObjectId; });
}

bool HasChildren(const UITeamTaskTargetInfoItem& node) { return node.childLib->GetItemCount() > 0; }

}  // namespace

void UIFindTeamTargetUI::InitData(int mode, int teamObjId) {
  CurrentType = mode;
  selIndex = 0;
  childIndex = 0;
  const UITeamMgr& team = UITeamMgr::Inst();
  const Ptr<TeamObjectDataLibrary>& tree = team.GetTeamObjectDataLib(mode);
  bool found = false;
  // This search walks the whole tree without regard to level, so selIndex and childIndex are
  // places in the unfiltered lists. Without a match both stay 0.
  if (teamObjId != 0) {
    for (int p = 0; p < tree->GetItemCount() && !found; ++p) {
      const Nodes& children = tree->GetItemAtIndex(p)->childLib->mList;
      const int c = PositionOf(children, teamObjId);
      if (c < 0) continue;
      selIndex = p;
      childIndex = c;
      found = true;
    }
  }
  const Nodes shown = team.GetSubLib(selIndex, mode)->ShowRangeLevelData();

  // The rows are looked up by their targets in the list that the level leaves, not by their places in the whole
  // tree, which the level may have shortened.
  Ptr<UITeamTaskTargetInfoItem> top;
  Ptr<UITeamTaskTargetInfoItem> chosen;
  const Ptr<UITeamTaskTargetInfoItem> whole = tree->GetItemAtIndex(selIndex);
  if (whole) {
    const int at = PositionOf(shown, whole->TeamObjectID());
    if (at >= 0) {
      top = shown[at];
      // A target that exists but is hidden by the level falls back to its category. When no target
      // was found, the category's first visible sub-target is taken instead, or the category
      // itself if it has none.
      const int child = found ? PositionOf(shown, teamObjId) : -1;
      if (child >= 0) {
        chosen = shown[child];
      } else if (!found) {
        const Nodes children = top->childLib->ShowRangeLevelData();
        if (!children.IsEmpty()) chosen = children.First();
      }
      if (!chosen) chosen = top;
    }
  }
  // Reached when the category is missing from the filtered list. The row now at its place stands
  // in for it, provided the list is that long.
  if (!top && selIndex < shown.Count()) {
    top = shown[selIndex];
    const Nodes children = top->childLib->ShowRangeLevelData();
    chosen = childIndex < children.Count() ? children[childIndex] : top;
  }

  m_teamTarget = top;
  childInfo = chosen;
  // The category that this fill shows open is the one that the next tap on it closes, and a tap on one of its
  // targets redraws this list, not one left from an earlier fill.
  const bool opened = top && whole && top->TeamObjectID() == whole->TeamObjectID() && HasChildren(*top);
  lastSelTarget = opened ? top : nullptr;
  m_Lib = team.GetSubLib(selIndex, mode);
  CurrentFaPageId = top ? top->TeamObjectID() : 0;
  // A choice that is the category itself counts as no sub-target, hence -1.
  CurrentChildPageId = chosen && chosen != top ? chosen->TeamObjectID() : -1;
  if (chosen) callback(chosen);

  container->m_selIndexRes += {this, &UIFindTeamTargetUI::TeamTargetItemsIndexRes};
  // ShowList takes a library, so the rows are wrapped in a temporary one and m_Lib keeps the
  // library that later redraws use.
  const auto list = New<TeamObjectDataLibrary>();
  list->mList = shown;
  ShowList(list, chosen ? shown.IndexOf(chosen) : 0);
}

void UIFindTeamTargetUI::TeamTargetItemsIndexRes(int index, const Any& node) {
  if (const auto target = As<UITeamTaskTargetInfoItem>(node)) TeamSetItems(index, target);
}

void UIFindTeamTargetUI::TeamSetItems(int, const Ptr<UITeamTaskTargetInfoItem>& node) {
  const UITeamMgr& team = UITeamMgr::Inst();
  m_teamTarget = node;
  if (node->mPageLabelType == TeamObjectPageLabelType::Child) {
    CurrentChildPageId = node->TeamObjectID();
    childInfo = node;
    // m_Lib already has the category opened, so drawing it again moves the highlight and leaves
    // the category open.
    ShowList(m_Lib ? m_Lib : team.GetSubLib(selIndex, CurrentType), ItemContainer::kNone);
    callback(node);
    return;
  }
  // Taps on sub-targets leave lastSelTarget alone, so tapping category A, one of its sub-targets
  // and then A again still closes A. Closing clears lastSelTarget below, and the next tap on A
  // opens it again.
  const bool again = node == lastSelTarget;
  CurrentFaPageId = again && HasChildren(*node) ? 0 : node->TeamObjectID();
  m_Lib = team.SubTeamObjectPageLabelLib(again ? nullptr : node, CurrentType);
  ShowList(m_Lib, ItemContainer::kNone);
  // A category with sub-targets just opens or closes, and the owner hears nothing until one of
  // them is tapped. A category without any is itself a target: the first tap reports it, the
  // second reports none.
  if (!HasChildren(*node)) callback(again ? nullptr : node);
  lastSelTarget = again ? nullptr : node;
}

void UIFindTeamTargetUI::ShowList(const Ptr<TeamObjectDataLibrary>& nodes, int selected) {
  const Nodes shown = nodes->ShowRangeLevelData();
  container->clickSelIndex = ItemContainer::kNone;
  if (selected >= 0) container->selIndex = selected;
  container->ShowItems(shown);
}

}  // namespace kelm
