/*
 * Lists the members' drops and counts down the time left. Register asks for the drops and listens
 * for instance events; a DropData notice makes Callback refill the rows from InstanceMgr's
 * library. Open starts a one-second count-down, which the running flag keeps single and
 * CancelInvoke ends.
 */
#include "features/instances/windows/InstanceDropUI.h"

#include "config/lookups/Texts.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/instances/InstanceDropLib.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceResultData.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RoleVocation.h"

namespace kelm {
namespace {

constexpr int kMsgLeavingIn = 100112;

}  // namespace

COMPONENT(InstanceDropItemUI, BaseItem, FIELDS(headIconObj, nameObj, itemContainer, meObj, lineObj));
COMPONENT(InstanceDropUI, IWin, FIELDS(cancelBtn, descObj, itemContainer), HANDLERS(cancelBtn_OnClick, bgBtn_OnClick));

void InstanceDropItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto drop = As<InstanceDropItem>(data);
  if (!drop) return;
  // The line only divides rows, so the first has none.
  lineObj->SetActive(index != 0);
  const auto self = GameData::playerProperty();
  // Without player data no row counts as the player's own, and each name goes to nameObj.
  const bool mine = self && self->id == drop->actorid;
  meObj->GetNode()->SetActive(mine);
  nameObj->GetNode()->SetActive(!mine);
  (mine ? meObj : nameObj)->SetText(drop->name);
  headIconObj->SetSprite(
      UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(drop->vocation), drop->sex, true));
  itemContainer->ShowNewItems(drop->sortList());
  itemContainer->GetNode()->SetActive(true);
}

void InstanceDropUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  SetData(InstanceMgr::Inst().ResultData());
}

void InstanceDropUI::Register() {
  InstanceMgr::Inst().RequestInstanceDrop();
  Listen(enumGameEvent::Instance, {this, &InstanceDropUI::Callback});
}

void InstanceDropUI::UnRegister() { CancelInvoke(); }

void InstanceDropUI::SetData(const Ptr<InstanceResultData>& data) {
  mData = data;
  descObj->GetNode()->SetActive(false);
  TimeBegin();
  // Drops that are already there show at once; later ones come through Callback.
  UpdateData();
}

void InstanceDropUI::TimeBegin() {
  // SetData may be called while the count-down runs; this keeps a second chain of ticks from
  // starting.
  if (running) return;
  running = true;
  Tick();
}

void InstanceDropUI::Tick() {
  if (!running) return;
  TimeShow();
  // TimeShow may just have ended the count-down, so the flag is tested again before the next tick
  // is queued.
  if (running) GameTimer::Inst().AddCallBack({this, &InstanceDropUI::Tick}, 1.0f);
}

void InstanceDropUI::TimeShow() {
  // Without a result the time is 0, which ends the count-down on its first tick.
  const int left = mData ? mData->leftTime() : 0;
  descObj->GetNode()->SetActive(true);
  descObj->SetText(Utility::getMsgContentFromId(kMsgLeavingIn, std::max(left, 0)));
  if (left < 1) CancelInvoke();
}

void InstanceDropUI::CancelInvoke() {
  // The flag stops Tick from queueing itself again, and DelCallBack takes away the tick already
  // queued.
  running = false;
  GameTimer::Inst().DelCallBack({this, &InstanceDropUI::Tick});
}

void InstanceDropUI::UpdateData() {
  itemContainer->ShowNewItems(InstanceMgr::Inst().DropLib()->mList);
  itemContainer->GetNode()->SetActive(true);
}

void InstanceDropUI::Callback(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  if (notice && notice->type == InstanceMgr::InstanceRetnType::DropData) UpdateData();
}

void InstanceDropUI::cancelBtn_OnClick() { UIMgr::Inst().Close(WinID::InstanceDrop); }

// Asks to leave the instance, while the cancel button only closes the window.
void InstanceDropUI::bgBtn_OnClick() {
  InstanceMgr::Inst().RequestInstanceLeave();
  CancelInvoke();
}

}  // namespace kelm
