/*
 * Puts a yes-or-no question about a journey through AlertMgr and acts on the answer. An OK starts
 * the walking route; any other answer does nothing. The flight is a separate path: it raises the
 * shared flag GlobalStatic::IsFlight, waits on a timer, and teleports when the timer fires.
 */
#include "ui/framework/alerts/AlertMapNav.h"

#include "core/GlobalStatic.h"
#include "core/time/GameTimer.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

constexpr int kMsgTravelQuestion = 100282;
constexpr float kTakeOffSeconds = 1;

AlertMapNav::AlertMapNav(Ptr<AlertMapNavParam> navData) : m_NavData(std::move(navData)) {}

void AlertMapNav::Show() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgTravelQuestion, {this, &AlertMapNav::RetnCallback},
                        m_NavData->mapName);
}

void AlertMapNav::RetnCallback(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) RuneTo();
}

void AlertMapNav::RuneTo() {
  PlayerAction::Reset(true);
  MapFindCross::Inst().StartMapBorn(m_NavData->sceneId, 0, 0);
  UIMgr::Inst().Close(WinID::MapUI);
}

void AlertMapNav::FlyToPoint() {
  GlobalStatic::IsFlight = true;
  GameTimer::Inst().AddCallBack({this, &AlertMapNav::DoFlight}, kTakeOffSeconds);
}

void AlertMapNav::DoFlight() {
  // Reads and lowers the flag in one go. If something else lowered it during the wait, no teleport
  // follows, and of two timers started together only the first one acts.
  if (!std::exchange(GlobalStatic::IsFlight, false)) return;
  PlayerAction::Reset(true);
  TeleportTo(m_NavData->sceneId);
}

void AlertMapNav::CloseUI() { UIMgr::Inst().Close(WinID::Alert); }

void AlertMapNav::TeleportTo(int sceneId) { SceneMgr::Inst().TryToSceneBorn(sceneId, TransferType::Free, false); }

}  // namespace kelm
