/*
 * Shows the entries left as a count or, when none are left and an item can buy one, that item
 * instead. Show keeps both arguments so that ItemChange, called on bag changes while the component
 * is shown, can run it again with the same pair.
 */
#include "features/instances/windows/InstanceGroupTimersUI.h"

#include "base/Format.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceItem.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InstanceGroupTimersUI, Component, FIELDS(freeTimesObj, itemObj));

void InstanceGroupTimersUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &InstanceGroupTimersUI::ItemChange});
}

void InstanceGroupTimersUI::ItemChange(const Any&) { Show(m_data, m_instanceItem); }

void InstanceGroupTimersUI::Show(const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& instance) {
  m_data = group;
  m_instanceItem = instance;
  if (!group) return;
  int left = group->leftTimes();
  int total = group->config() ? group->config()->groupTimes : 0;
  int enterItem = group->config() ? group->config()->enterItemID : 0;
  if (left == -1) {
    // The group sets no limit of its own: the instance's counts hold.
    left = instance->leftTimes();
    // Count, item and total switch to the instance's row together, so they never mix two sources.
    // The instance must not be null on this path.
    const auto row = instance->config();
    enterItem = row ? row->dupEnterItemID : 0;
    total = row ? row->dupTimes : 0;
  }
  // Still negative after the instance was asked: there is no count to show, so both parts go.
  if (left < 0) {
    freeTimesObj->SetActive(false);
    itemObj->SetActive(false);
    return;
  }
  // With 0 of 3 left and an item set, the item shows; with no item the label reads "0/3".
  const bool buysEntry = left == 0 && enterItem != 0;
  freeTimesObj->SetActive(!buysEntry);
  itemObj->SetActive(buysEntry);
  if (buysEntry) {
    // Each pass here makes a new bag item, so the one shown before is handed back first.
    if (lastItem) BagMgr::Inst().MoveToCache(lastItem);
    lastItem = BagMgr::Inst().NewBagItemAndNumFromId(enterItem, ItemBindType::OutBind);
    itemObj->BindData(Any(lastItem));
  } else {
    freeTimesObj->SetText(Format("{0}/{1}", left, total));
  }
}

}  // namespace kelm
