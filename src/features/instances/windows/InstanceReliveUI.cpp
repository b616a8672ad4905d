/*
 * Offers a relive on the spot for gold and counts down to the free one. Show works out the relives
 * left and the seconds, then Tick calls TimeShow and books itself again one second later. The gold
 * button, the exit button and the end of the count all send RequestInstanceRelive, differing only
 * in its argument. The window closes when the count runs out, or when the instance manager reports
 * a relive or a leave.
 */
#include "features/instances/windows/InstanceReliveUI.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Map.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/instances/InstanceMgr.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgFreeReliveIn = 100525;
constexpr int kMsgNoRelivesLeft = 100281;
constexpr int kMsgNotEnoughGold = 100222;
constexpr int kReliveGold = 130100031;
constexpr int kReliveFree = 0;
constexpr int kReliveInPlace = 1;

}  // namespace

COMPONENT(InstanceReliveUI, IWin, FIELDS(reliveLeftTimesObj, reliveBtn, exitBtn, descObj, costRowObj, noRelivesObj),
          OPTIONAL(costObj), HANDLERS(reliveBtn_OnClick, exitBtn_OnClick));

void InstanceReliveUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = Param<InstanceReliveParam>();
  Show(param->instanceid, param->reliveTimes);
}

void InstanceReliveUI::Register() { Listen(enumGameEvent::Instance, {this, &InstanceReliveUI::InstanceRetn}); }

// The pending Tick is held by GameTimer, not by the window, so it has to be taken out by hand.
void InstanceReliveUI::UnRegister() { CancelInvoke(); }

void InstanceReliveUI::Show(int instanceId, int relivesUsed) {
  const auto row = ConfigMgr::GetDuplicateDuplicateCfg(instanceId);
  // The parameter is reused for the whole run and never counts; the instance's own count of deaths does. Each death
  // before this one was got up from, so those are the relives used: the first death of a run leaves them all.
  const int used = std::max(relivesUsed, InstanceMgr::Inst().reliveNum - 1);
  // With 3 relives allowed, a parameter of 0 and 2 deaths counted, used is 1 and 2 are left. A
  // missing row counts as none allowed, and the outer max keeps the result from going below zero.
  times = std::max(0, (row ? row->reviveMaxTimes : 0) - used);
  reliveLeftTimesObj->SetText(ToText(times));
  UIUtility::SetUIItemState(reliveBtn, times == 0, true);
  if (costObj) costObj->SetText(ToText(ConfigMgrEx::GetConstant(kReliveGold)));
  // A grey button says nothing by itself: the window says why no relive is sold.
  costRowObj->SetActive(times > 0);
  noRelivesObj->GetNode()->SetActive(times == 0);
  noRelivesObj->SetText(times == 0 ? Utility::getMsgContentFromId(kMsgNoRelivesLeft) : std::string());
  const auto map = row ? ConfigMgr::GetMapMapCfg(row->sceneResource) : nullptr;
  timeleft = map ? map->reviveTime : 0;
  // Drops the Tick of an earlier Show, so that the new count does not run beside the old one.
  CancelInvoke();
  Tick();
}

// From 3 the calls show 3, 2, 1 and 0, and the fourth sends the free relive. TimeShow then leaves
// timeleft at -1, which ends the chain here; a hidden window ends it too, and only Show starts it
// again.
void InstanceReliveUI::Tick() {
  TimeShow();
  if (timeleft >= 0 && GetNode()->IsActiveInHierarchy()) {
    GameTimer::Inst().AddCallBack({this, &InstanceReliveUI::Tick}, 1.0f);
  }
}

void InstanceReliveUI::TimeShow() {
  if (timeleft != 0) {
    descObj->GetNode()->SetActive(true);
    descObj->SetText(Utility::getMsgContentFromId(kMsgFreeReliveIn, timeleft));
    --timeleft;
    return;
  }
  descObj->SetText(Utility::getMsgContentFromId(kMsgFreeReliveIn, 0));
  timeleft = -1;
  exitBtn_OnClick();
  UIMgr::Inst().Close(WinID::InstanceRelive);
}

void InstanceReliveUI::CancelInvoke() { GameTimer::Inst().DelCallBack({this, &InstanceReliveUI::Tick}); }

void InstanceReliveUI::reliveBtn_OnClick() {
  if (times == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoRelivesLeft);
    return;
  }
  if (TradeRules::Holds(ProtoBuf::PlayerAttr::P_GOLD, ConfigMgrEx::GetConstant(kReliveGold))) {
    InstanceMgr::Inst().RequestInstanceRelive(kReliveInPlace);
    // Stops the count, or the free relive would be sent as well while this request is under way.
    // Too little gold leaves the count running.
    CancelInvoke();
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNotEnoughGold);
  }
}

// Also called by TimeShow at zero. A click alone does not close the window: that waits for
// InstanceRetn.
void InstanceReliveUI::exitBtn_OnClick() {
  InstanceMgr::Inst().RequestInstanceRelive(kReliveFree);
  CancelInvoke();
}

void InstanceReliveUI::InstanceRetn(const Any& change) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(change);
  if (!notice) return;
  using Type = InstanceMgr::InstanceRetnType;
  if (notice->type == Type::InstanceLeave || notice->type == Type::Relive) UIMgr::Inst().Close(WinID::InstanceRelive);
}

}  // namespace kelm
