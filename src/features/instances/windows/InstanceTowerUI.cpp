/*
 * Fills the tower panel from a tower group and its floor, and starts either a normal entry or the
 * automatic climb. Show keeps the group in mItem and the floor in mData, and enterBtn_OnClick
 * hands both to instanceEnter. A TowerUpdate notice runs Show again with the group already held.
 * Each floor in the list is drawn by an InstanceTowerItemUI, which picks one of three states for
 * it.
 */
#include "features/instances/windows/InstanceTowerUI.h"

#include "base/Format.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceEnter.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/windows/InstanceGroupTimersUI.h"
#include "features/instances/windows/InstanceItemInfoUI.h"
#include "features/instances/windows/InstancePictures.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(InstanceTowerUI, Component,
          FIELDS(infoObj, groupTimersObj, instanceItemContainer, maxObj, maxTableObj, maxTitleObj, noMaxObj, srvMaxObj,
                 srvPlayerObj, srvTableObj, climbBtn, climbedObj),
          HANDLERS(enterBtn_OnClick, closeBtn_OnClick, autoBtn_OnClick));
COMPONENT(InstanceTowerItemUI, BaseItem, FIELDS(iconObj, nameObj, stateObjs, curPassObj));

namespace {

constexpr int kMsgBestFloorReached = 100504;
// The states double as positions in stateObjs, so the nodes of that list must be in this order.
constexpr int kStateLocked = 0;
constexpr int kStateCurrent = 1;
constexpr int kStatePassed = 2;

}  // namespace

InstanceTowerUI::InstanceTowerUI() : instanceEnter(New<InstanceEnter>()) {}

void InstanceTowerUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Instance, {this, &InstanceTowerUI::AutoChallengeRetn});
  // Registered by hand each time the panel is shown, and so paired with the UnRegister in
  // OnHidden.
  instanceEnter->Register();
}

void InstanceTowerUI::OnHidden() { instanceEnter->UnRegister(); }

void InstanceTowerUI::AutoChallengeRetn(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  // A notice may come before the first Show, when there is no group to draw yet.
  if (notice && notice->type == InstanceMgr::InstanceRetnType::TowerUpdate && mItem) Show(mItem);
}

void InstanceTowerUI::Show(const Ptr<InstanceGroupItem>& tower) {
  mItem = tower;
  // When the library has no such floor, mData is null: the timers and the info keep what they
  // showed, and enterBtn_OnClick does nothing.
  mData = InstanceMgr::Inst().InstanceLibrary()->GetItemById(tower->towerInstanceId);
  if (mData) {
    groupTimersObj->Show(mItem, mData);
    infoObj->Show(mData);
  }
  noMaxObj->SetActive(!tower->hasMaxFloor());
  maxTableObj->SetActive(tower->hasMaxFloor());
  if (tower->hasMaxFloor()) {
    maxObj->SetText(ToText(tower->maxFloor));
    // Laid out after the text is set, since the number's width can change with it.
    maxTableObj->Reposition();
  }
  srvPlayerObj->SetActive(tower->hasSrvMaxFloor());
  if (tower->hasSrvMaxFloor()) {
    srvMaxObj->SetText(ToText(tower->srvMaxFloor));
    srvPlayerObj->SetText(tower->srvPlayer);
    srvTableObj->Reposition();
  }
  // A tower climbed to its top has nothing left to enter.
  climbBtn->SetActive(!tower->isAllAttack);
  climbedObj->SetActive(tower->isAllAttack);
  instanceItemContainer->BindData(tower->TowerList());
  instanceItemContainer->Show();
  // Neighbouring rows overlap at their edges; odd ones sit in front.
  for (int index = 0; index < 3; ++index) {
    // Cells are fetched by position once the list is bound and shown, and a short list may have
    // fewer than three. Cells 0 and 2 get depth 0, cell 1 gets -5.
    const auto cell = instanceItemContainer->getBaseItem(index);
    if (cell) cell->GetNode()->SetLocalZ(index % 2 ? -5 : 0);
  }
}

void InstanceTowerUI::enterBtn_OnClick() {
  if (mItem && mData) instanceEnter->Enter(mItem, mData);
}

void InstanceTowerUI::closeBtn_OnClick() { SetActive(false); }

// Goes by the manager's own tower group, not by mItem. With a best floor of 10, layer 4 sends the
// request, while layer 10 brings the message, as does having no tower group.
void InstanceTowerUI::autoBtn_OnClick() {
  auto& instances = InstanceMgr::Inst();
  const auto tower = instances.towerGroup();
  if (tower && instances.CurTowerLayer() < tower->maxFloor) {
    instances.RequestInstanceAutoChallenge();
  } else {
    AlertMgr::Inst().ShowMsg(kMsgBestFloorReached);
  }
}

void InstanceTowerItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto floor = As<InstanceItem>(data);
  if (!floor) {
    GetNode()->SetActive(false);
    return;
  }
  // A cell may have been hidden by an earlier binding without a floor, so it is turned on again
  // here.
  GetNode()->SetActive(true);
  const auto row = floor->config();
  nameObj->SetText(row ? row->duplicateName : std::string());
  // Once every floor is climbed the top one, which the server still names, is passed like the rest.
  const auto tower = InstanceMgr::Inst().towerGroup();
  const bool climbed = tower && tower->isAllAttack;
  // The order of the tests matters. The floor marked current is kStateCurrent while the tower is
  // still being climbed; once all is climbed it falls through to kStatePassed, even if isUnlock is
  // false. Any other floor is passed when unlocked and locked otherwise.
  const int state = floor->isCurTowerInstance && !climbed          ? kStateCurrent
                    : floor->isUnlock || floor->isCurTowerInstance ? kStatePassed
                                                                   : kStateLocked;
  // Goes through the whole list, so the node of the state bound before is switched off too.
  for (int i = 0; i < stateObjs.Count(); ++i) stateObjs[i]->SetActive(i == state);
  iconObj->set_iconPath(row ? InstancePicture(row->smallPic) : std::string());
  iconObj->set_IsGray(state != kStateCurrent);
  // Marks the top floor of a fully climbed tower, which by its state alone would look like the
  // other passed floors.
  curPassObj->SetActive(climbed && floor->isCurTowerInstance);
  UIUtility::SetObjState(GetNode(), state != kStateCurrent);
}

}  // namespace kelm
