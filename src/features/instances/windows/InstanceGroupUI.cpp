/*
 * Lists the instance groups of one enter type inside a host node and passes the chosen group to
 * the delegate in the window's parameter. Open attaches the window to the host and calls Show,
 * which fills either the scrolling list or, for exactly one group, a separate single row. Both
 * report to InstanceGroupUI::SelGroupRetn, which forwards to the host. A clicked row checks its
 * opening hours and its lock before it reports.
 */
#include "features/instances/windows/InstanceGroupUI.h"

#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/lookups/Texts.h"
#include "config/tables/Activity.h"
#include "config/tables/Duplicate.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/activities/ActivityMgr.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "features/instances/windows/InstancePictures.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(InstanceGroupUI, IWin, FIELDS(instanceItemContainer, oneGroupItemUI));
COMPONENT(InstanceGroupItemUI, BaseItem,
          FIELDS(nameObj, bgBtn, picLoadObj, descObj, levelObj, openDescObj, openDayObj, lockObj),
          HANDLERS(bgBtn_OnClick));

namespace {

constexpr int kMsgOpensAtLevel = 100210;
constexpr int kMsgClosedNow = 100502;

}  // namespace

void InstanceGroupUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  m_param = As<InstanceGroupParam>(param);
  if (!m_param) return;
  // The host may be drawn by another camera: the list goes onto its layer, so that it is drawn and pressed there.
  if (m_param->parent) {
    GetNode()->SetParent(m_param->parent);
    Utility::SetLayer(GetNode(), m_param->parent->GetLayer());
  }
  // Position and scale are local, so they are reset after the parent is set and count from the
  // host's origin.
  GetNode()->SetLocalPosition({0, 0, 0});
  GetNode()->SetLocalScale({1, 1, 1});
  Show(m_param->groupID);
}

void InstanceGroupUI::Show(int groupId) {
  mGroupID = groupId;
  instanceItemContainer->m_selIndexRes += {this, &InstanceGroupUI::SelGroupRetn};
  const auto groups = InstanceMgr::Inst().InstanceGroupLibrary()->getDungeonList(m_param->groupType);
  if (groupId != 0) {
    const int row = groups.FindIndex([&](const Ptr<InstanceGroupItem>& group) { return group->id == groupId; });
    instanceItemContainer->selIndex = row;
    instanceItemContainer->clickSelIndex = row;
  } else {
    // With no id asked for, the first row is preset as selected, but no row counts as clicked.
    instanceItemContainer->selIndex = 0;
    instanceItemContainer->clickSelIndex = ItemContainer::kNone;
  }
  // An empty list takes this branch too, so groups[0] below is read only when there is exactly one
  // group.
  if (groups.Count() != 1) {
    instanceItemContainer->SetActive(true);
    oneGroupItemUI->SetActive(false);
    instanceItemContainer->BindData(groups);
    instanceItemContainer->Show();
    return;
  }
  instanceItemContainer->SetActive(false);
  oneGroupItemUI->SetActive(true);
  // Having this delegate is what makes the row a single one: bgBtn_OnClick tests it to decide
  // whether to report by itself or through a list.
  oneGroupItemUI->oneClickRes = {this, &InstanceGroupUI::SelGroupRetn};
  oneGroupItemUI->BindData(Any(groups[0]), 0);
  // A group asked for by id is reported at once, without the row's checks.
  if (groupId != 0) SelGroupRetn(0, Any(groups[0]));
}

// The index is ignored because the data carries the group itself. Data that is not a group is
// dropped, so the host's delegate is not called with null.
void InstanceGroupUI::SelGroupRetn(int, const Any& data) {
  if (!m_param || !m_param->selGroupRetn) return;
  if (const auto group = As<InstanceGroupItem>(data)) m_param->selGroupRetn(group);
}

// --- A row.

void InstanceGroupItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  mItem = As<InstanceGroupItem>(data);
  if (!mItem) return;
  const auto row = mItem->config();
  // Without a config row the cell keeps the picture and texts it had.
  if (!row) return;
  // Lock and hours are independent. A locked group turns grey and names its unlock level in place
  // of its drops; one that is merely outside its hours keeps its colours and adds its opening
  // times.
  const bool unlocked = mItem->isUnlock();
  picLoadObj->set_IsGray(!unlocked);
  picLoadObj->set_iconPath(InstancePicture(row->groupPicRes));
  nameObj->SetText(row->name);
  descObj->SetText(row->desc);
  levelObj->SetText(unlocked ? row->dropDesc : Utility::getMsgContentFromId(kMsgOpensAtLevel, row->unlockLevel));
  const bool inHours = mItem->isTimeOpen();
  openDescObj->SetActive(!inHours);
  if (!inHours) {
    std::string days;
    std::string hours;
    // The times belong to the activity tied to this group, not to the group's own row, so they are
    // looked up by way of the activity id.
    const int activity = ActivityMgr::Inst().GetActivityIDFromInstanceGroup(mItem->id);
    ConfigMgrEx::OpenTime(ConfigMgr::GetActivityDailyCfg(activity), days, hours);
    openDescObj->SetText(hours);
    openDayObj->SetText(days);
  }
  lockObj->SetActive(!unlocked);
  UIUtility::SetUIItemState(bgBtn, !unlocked);
}

// Hours are tested before the lock, so a group that is both closed and locked gives only the
// closed message. mItem must be set, which both callers check first.
bool InstanceGroupItemUI::CanChoose() const {
  if (!mItem->isTimeOpen()) {
    AlertMgr::Inst().ShowMsg(kMsgClosedNow);
    return false;
  }
  if (!mItem->isUnlock()) {
    const auto row = mItem->config();
    AlertMgr::Inst().ShowMsg(kMsgOpensAtLevel, row ? row->unlockLevel : 0);
    return false;
  }
  return true;
}

void InstanceGroupItemUI::ClickSelItem() { SetSelectedData(); }

void InstanceGroupItemUI::SetSelectedData() {
  if (!mItem) return;
  if (!mItem->isTimeOpen()) {
    // Called for its message alone. Coming before the container test, it tells the player even
    // when the row has no list.
    CanChoose();
    return;
  }
  if (!m_Container) return;
  if (CanChoose()) m_Container->m_selIndexRes(m_Index, Any(mItem));
}

// In a list the row's button is the row: the list takes the click as the player's choice.
void InstanceGroupItemUI::bgBtn_OnClick() {
  if (!oneClickRes) {
    if (m_Container) m_Container->ClickCell(this);
    return;
  }
  // No list stands between this row and the host, so the checks run here; a refused click shows
  // its message and reports nothing.
  if (mItem && CanChoose()) oneClickRes(m_Index, m_Data);
}

}  // namespace kelm
