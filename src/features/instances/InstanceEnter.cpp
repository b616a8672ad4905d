/*
 * Carries a press of the enter button through its checks to the instance manager. Enter stores the
 * chosen pair, stops on combat or used-up entries, and then either goes on at once or, for a
 * directly entered group while the player has a team, asks to quit the team first. After a yes
 * mtype is 1, and the team event that reports the exit calls EnterInstance with the stored pair.
 * That event is heard only between Register and UnRegister.
 */
#include "features/instances/InstanceEnter.h"

#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/UIMallMgr.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"

namespace kelm {
namespace {

constexpr int kMsgInAttack = 100278;
constexpr int kMsgNoEntriesLeft = 100562;
constexpr int kMsgQuitTeamFirst = 100423;  // "xxx is entered alone: leave your team?"
constexpr int kDirectUiEnterType = 2;

bool TeamIsEmpty() {
  const auto& team = UITeamMgr::Inst().TeamInfoLib();
  return !team || team->GetItemCount() == 0;
}

}  // namespace

void InstanceEnter::Register() {
  GameEvent::Inst().AddEventListener(enumGameEvent::UI_Team_Event, {this, &InstanceEnter::TeamCallback});
}

void InstanceEnter::UnRegister() {
  GameEvent::Inst().RemoveEventListener(enumGameEvent::UI_Team_Event, {this, &InstanceEnter::TeamCallback});
}

void InstanceEnter::Enter(const Ptr<InstanceGroupItem>& group, const Ptr<InstanceItem>& instance) {
  mItem = group;
  mData = instance;
  if (!mItem || !mData) return;
  const Ref<Player> self = GameData::player();
  if (self && self->InAttackStatus) {
    AlertMgr::Inst().ShowMsg(kMsgInAttack);
    return;
  }
  const auto groupRow = mItem->config();
  int count = mItem->leftTimes();
  int itemId = groupRow ? groupRow->enterItemID : 0;
  // A group without a limit of its own gives -1, and then the instance's count and its entry item
  // decide together. If that is -1 too, the player passes, since only 0 stops below.
  if (count == -1) {
    count = mData->leftTimes();
    const auto row = mData->config();
    itemId = row ? row->dupEnterItemID : 0;
  }
  if (count == 0) {
    if (itemId == 0) {
      AlertMgr::Inst().ShowMsg(kMsgNoEntriesLeft);
      return;
    }
    if (BagMgr::Inst().GetBagItemCount(itemId, ItemBindType::All) == 0) {
      // The message appears only when the mall cannot be opened at the item; either way this press
      // ends here.
      if (!UIMallMgr::Inst().ChangeToMallByItemID(itemId)) AlertMgr::Inst().ShowMsg(kMsgNoEntriesLeft);
      return;
    }
  }
  // Ends a wait left by an earlier press, so that a later team exit does not start an entry from
  // it.
  mtype = -1;
  if (groupRow && groupRow->uiEnterType == kDirectUiEnterType && !TeamIsEmpty()) {
    const auto row = mData->config();
    AlertMgr::Inst().Show(
        AlertType::CANCELANDOK, kMsgQuitTeamFirst,
        [self = Ref<InstanceEnter>(this)](AlertReturnType answer) {
          if (answer != AlertReturnType::OK || !self) return;
          // Set before the request goes out, so that the notice of the exit finds the mark.
          self->mtype = 1;
          UITeamMgr::Inst().RequestQuitTeam();
        },
        row ? row->duplicateName : std::string());
    return;
  }
  EnterInstance();
}

void InstanceEnter::EnterInstance() {
  if (!mItem || !mData) return;
  const auto groupRow = mItem->config();
  InstanceMgr& instances = InstanceMgr::Inst();
  if (groupRow && groupRow->uiEnterType == kDirectUiEnterType) {
    instances.RequestEnterInstance(mData->id, 0, 0);
  } else {
    instances.EnterInstanceFromArea(mData->id, 0);
  }
}

void InstanceEnter::TeamCallback(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (!notice || notice->m_Type != UITeamMgr::TeamRetnType::ExitTeam) return;
  if (TeamIsEmpty() && mtype == 1) {
    // Cleared before entering, so that a second exit notice does not send the request again.
    mtype = -1;
    EnterInstance();
  }
}

}  // namespace kelm
