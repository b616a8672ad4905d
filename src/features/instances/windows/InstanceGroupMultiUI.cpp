#include "features/instances/windows/InstanceGroupMultiUI.h"

#include "config/tables/Duplicate.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/InstanceActivityMultiListUI.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "features/instances/windows/InstanceGroupShowItemUI.h"
#include "features/instances/windows/InstanceTowerUI.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(InstanceGroupMultiUI, Component,
          FIELDS(groupPosObj, groupShowItemUI, towerUI, roomsUI, oneActivityTitle, multiActivityTitle),
          OPTIONAL(chooseHint), HANDLERS(ShowRooms));

namespace {

constexpr int kTowerGroup = 61;
constexpr int kLadderGroup = 63;

}  // namespace

InstanceGroupMultiUI::InstanceGroupMultiUI() : param(New<InstanceGroupParam>()) {}

void InstanceGroupMultiUI::ShowInstanceGroup(EnterType type) {
  groupShowItemUI->SetActive(false);
  towerUI->SetActive(false);
  roomsUI->SetActive(false);
  if (chooseHint) chooseHint->SetActive(true);
  param->groupType = static_cast<int>(type);
  param->groupID = groupID;
  param->parent = groupPosObj;
  param->selGroupRetn = {this, &InstanceGroupMultiUI::SelGroupRetn};
  // A list asked for anew has no group chosen yet, whichever list showed before.
  lastGroup = nullptr;
  multiActivityTitle->SetActive(type == EnterType::ActivityMulti);
  oneActivityTitle->SetActive(type != EnterType::ActivityMulti);
  UIMgr::Inst().Open(WinID::InstanceGroup, param);
}

void InstanceGroupMultiUI::SelGroupRetn(const Ptr<InstanceGroupItem>& group) {
  const auto row = group->config();
  const int type = row ? row->groupType : 0;
  roomsUI->SetActive(false);
  if (chooseHint) chooseHint->SetActive(false);
  // The ladder has a window of its own, which a plain reopening does not bring back.
  lastGroup = type == kLadderGroup ? nullptr : group;
  roomsShown = false;
  if (type == kTowerGroup) {
    groupShowItemUI->SetActive(false);
    towerUI->SetActive(true);
    towerUI->Show(group);
  } else if (type == kLadderGroup) {
    UIMgr::Inst().Open(WinID::SingleChallenge, nullptr);
    groupShowItemUI->SetActive(false);
    towerUI->SetActive(false);
  } else {
    towerUI->SetActive(false);
    groupShowItemUI->SetActive(true);
    groupShowItemUI->Show(group);
    // Opened for the room the player is in: its room panel, at once.
    if (isInRoom && RoomMgr::Inst().isInRoom()) {
      isInRoom = false;
      groupShowItemUI->SetActive(false);
      roomsUI->SetActive(true);
      roomsUI->Show(group, instanceID, true);
      roomsShown = true;
    }
  }
}

void InstanceGroupMultiUI::ShowRooms() {
  const auto group = groupShowItemUI->mGroupData;
  const auto instance = groupShowItemUI->mData;
  if (!group || !instance) return;
  groupShowItemUI->SetActive(false);
  roomsUI->SetActive(true);
  roomsUI->Show(group, instance->id, RoomMgr::Inst().isInRoom());
  roomsShown = true;
}

// Both show their group themselves: a group preselected in the list would be reported by its row a moment later,
// and undo the room panel.
void InstanceGroupMultiUI::ShowLastView(EnterType type) {
  const Ptr<InstanceGroupItem> group = lastGroup;
  const bool rooms = roomsShown;
  // A list of several only scrolls to the group asked for, which keeps the rows in view that were.
  const bool reported = InstanceMgr::Inst().InstanceGroupLibrary()->getDungeonList(static_cast<int>(type)).Count() == 1;
  if (group) groupID = reported ? 0 : group->id;
  ShowInstanceGroup(type);
  if (!group) return;
  SelGroupRetn(group);
  if (rooms) ShowRooms();
}

void InstanceGroupMultiUI::ShowRoomView(EnterType type) {
  const auto row = InstanceMgr::Inst().GetInstanceByID(instanceID)->groupConfig();
  const auto group = row ? InstanceMgr::Inst().InstanceGroupLibrary()->getGroupItemByID(row->id) : nullptr;
  if (group) groupID = 0;
  ShowInstanceGroup(type);
  if (group) SelGroupRetn(group);
}

void InstanceGroupMultiUI::ShowGroupView(EnterType type) {
  const auto groups = InstanceMgr::Inst().InstanceGroupLibrary()->getDungeonList(static_cast<int>(type));
  const auto group = groups.Find([this](const Ptr<InstanceGroupItem>& each) { return each->id == groupID; });
  ShowInstanceGroup(type);
  if (group) SelGroupRetn(group);
}

}  // namespace kelm
