/*
 * Turns a dragged knob, held keys or a call to UpMove into one offset, and that offset into a
 * heading and gait for the main player. Update runs the states of m_isTap: a press becomes a drag,
 * a drag follows the finger, and otherwise the keys are read unless UpMove is in charge. All
 * sources meet in OnTouchMove, and onTapRelease ends each of them. The state is static, so it
 * belongs to the program and not to one component.
 */
#include "hud/CtrolMove.h"

#include <cmath>

#include "combat/ActorSkill.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "core/Log.h"
#include "core/utility/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/mounts/RideMgr.h"
#include "features/settings/ShortKey.h"
#include "features/settings/ShortKeyUI.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "hud/autofight/AutoFightSetUIMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/InterfaceRoot.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/movement/MoveByRocker.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

COMPONENT(CtrolMove, Component, FIELDS(m_BgItem, m_viewRoot, m_CenterSprite, m_ride, m_rideSprite));

namespace {

constexpr Vec3 kPadRest{150, 150, 0};
constexpr float kKeyOffset = 50;
constexpr float kKnobMargin = 15;
constexpr float kDeadZone = 1;
// Between these angles the knob points back.
constexpr float kBackFrom = -150;
// Straight down is -90, the middle of this range.
constexpr float kBackTo = -30;
constexpr int kMsgNoMount = 100765;

Vec2 SizeOf(const Ref<Node>& node) { return node->GetComponent<BoxCollider>()->size; }

// Unlike std::clamp, it is defined where the bounds cross.
Vec2 Confine(Vec2 point, Vec2 low, Vec2 high) { return glm::max(low, glm::min(point, high)); }

bool IsRiding() { return GameData::playerProperty()->f_ride.id != 0; }

void EndAutomaticFight(const Ref<Player>& player) {
  player->set_AutoFight(false);
  player->Approach = false;
}

// Nothing while no movement key is held. Opposite keys give a zero offset.
std::optional<Vec2> KeyOffset() {
  const bool up = ShortKey::isKey(enumShortKey::move_up);
  const bool left = ShortKey::isKey(enumShortKey::move_left);
  const bool down = ShortKey::isKey(enumShortKey::move_down);
  const bool right = ShortKey::isKey(enumShortKey::move_right);
  if (!up && !left && !down && !right) return std::nullopt;
  // Up and left together give (-50, 50). The diagonal is longer, but past the dead zone only the
  // direction reaches the player.
  return Vec2(right - left, up - down) * kKeyOffset;
}

bool HasMoveToFinish(const Ref<Player>& player) {
  return player->InRoll() || (player->InUseSkill() && player->GetActorSkill()->CanMoveCast()) ||
         ActorMoveMgr::Inst().isMovebySkill(player);
}

}  // namespace

void CtrolMove::UpMove() {
  if (!_cm) return;
  // In this state Update neither reads the keys nor releases the stick, so the run lasts. The
  // offset straight up makes an angle of 90, which OnTouchMove turns into the camera's own yaw.
  m_isTap = Drive::Forward;
  _cm->OnTouchMove({0, kKeyOffset}, true);
}

void CtrolMove::RemoveMove() {
  if (_cm) _cm->onTapRelease(true);
}

void CtrolMove::OnCreated() { _cm = this; }

void CtrolMove::OnStarted() {
  m_Camera = InterfaceRoot::GetCamera();
  // Leaving before the handlers are added keeps touches from reaching FingerIn, which needs the
  // camera.
  if (!m_Camera) {
    Log::Error("No camera draws the interface layer");
    return;
  }
  m_BgItem->down += {this, &CtrolMove::OnBgDown};
  m_BgItem->released += {this, &CtrolMove::OnBgRelease};
  m_ride->clicked += {this, &CtrolMove::OnRide};
  m_viewRoot->SetLocalPosition(kPadRest);
}

void CtrolMove::OnHidden() {
  const Ref<Player> player = GameData::player();
  // Only a move made by the stick is ended; any other movement goes on while the pad is hidden.
  if (player && As<MoveByRocker>(ActorMoveMgr::Inst().GetMove(player))) onTapRelease(true);
}

void CtrolMove::OnBgDown(Ref<Button> area) {
  // A second finger, or a touch while keys steer, does not take the stick over.
  if (m_isTap != Drive::Idle) return;
  fingerId = area->Touch().fingerId;
  m_isTap = Drive::Pressed;
}

void CtrolMove::OnBgRelease(Ref<Button>) { onTapRelease(true); }

void CtrolMove::Update() {
  if (!GameData::player()) return;
  if (m_isTap == Drive::Pressed) {
    // This frame only places the pad. The knob is measured from the pad, so it follows from the
    // next frame on.
    m_isTap = Drive::Dragging;
    setCtrlBg();
  } else if (m_isTap == Drive::Dragging) {
    onTap();
    OnTouchMove(setCtrlCenter(), false);
  } else if (m_isTap != Drive::Forward) {
    DriveByKeys();
  }
  ShowRideIcon();
}

void CtrolMove::DriveByKeys() {
  // Keys that may not be used now count as released. Opposite keys still count as held, and their
  // zero offset makes the player stand.
  const std::optional<Vec2> offset = ShortKeyUI::canFightKey() ? KeyOffset() : std::nullopt;
  if (!offset) {
    onTapRelease(true);
    return;
  }
  onTap();
  OnTouchMove(*offset, true);
  m_viewRoot->SetLocalPosition(kPadRest);
  m_isTap = Drive::Keys;
}

void CtrolMove::ShowRideIcon() {
  m_rideSprite->SetActive(RideMgr::Inst().isOpenning(false));
  m_rideSprite->SetSprite(IsRiding() ? "main_xiam" : "main_shangm");
}

Vec2 CtrolMove::FingerIn(const Ref<Node>& space) const {
  return space->ToLocal(m_Camera->ScreenToWorldPoint({Utility::GetTouchPositionByFingerId(fingerId), 0}));
}

// Puts the pad under the finger, wholly inside the touch area.
void CtrolMove::setCtrlBg() {
  const Vec2 corner = m_BgItem->GetNode()->LocalPosition();
  const Vec2 halfPad = SizeOf(m_viewRoot) / 2.f;
  const Vec2 farCorner = corner + SizeOf(m_BgItem->GetNode());
  // With the area's corner at (0, 0), a side of 400 and a pad of 200, the centre stays between 100
  // and 300. In an area smaller than the pad the bounds cross and the lower one wins.
  m_viewRoot->SetLocalPosition({Confine(FingerIn(m_viewRoot->Parent()), corner + halfPad, farCorner - halfPad), 0});
}

Vec2 CtrolMove::setCtrlCenter() {
  const Vec2 halfPad = SizeOf(m_viewRoot) / 2.f;
  Vec2 offset = Confine(FingerIn(m_viewRoot), -halfPad, SizeOf(m_BgItem->GetNode()) - halfPad);
  const float reach = std::max(halfPad.x - kKnobMargin, 0.f);
  // A pad 200 wide has a reach of 85, so an offset of (170, 0) is halved to (85, 0). A zero length
  // never gets here, so nothing is divided by zero.
  if (const float length = glm::length(offset); length > reach) offset *= reach / length;
  m_CenterSprite->GetNode()->SetLocalPosition({offset, 0});
  return offset;
}

void CtrolMove::onTap() {
  if (m_viewRoot->IsActiveSelf()) return;
  m_viewRoot->SetActive(true);
  EndAutomaticFight(GameData::player());
  PlayerAction::Reset(true);
}

void CtrolMove::OnTouchMove(Vec2 offset, bool setbar) {
  // A dragged knob was already placed by setCtrlCenter; the other sources need it moved here.
  if (setbar) m_CenterSprite->GetNode()->SetLocalPosition({offset, 0});
  if (FightHelper::Inst().InIntelligenceFight()) {
    AutoFightSetUIMgr::StopAutoFight();
    AutoFightSetMgr::Inst().AddInfo(EnumAutofightInfoType::End);
  }
  const Ref<Player> player = GameData::player();
  EndAutomaticFight(player);
  const Ref<Camera> view = SceneCameraMgr::Inst().camera();
  // Comes after automatic fighting has ended, so using the stick ends it even when the player
  // cannot move.
  if (!view || player->IsNoMove(true) || !player->CanRockerMove(false)) return;

  const enumMoveRockerState gait = player->moveForwardState();
  if (std::abs(offset.x) < kDeadZone && std::abs(offset.y) < kDeadZone) {
    ActorMoveMgr::Inst().StopMove(player, true, true, true);
    // Puts back the gait read before the stop, so a knob crossing the centre keeps a backward walk
    // going.
    player->set_moveForwardState(gait);
    return;
  }
  const float angle = glm::degrees(std::atan2(offset.y, -offset.x));
  const enumMoveRockerState next = player->hasRide()
                                       ? enumMoveRockerState::Forward
                                       : NextGait(gait, angle, player->canMoveBack(view->GetNode()->Forward()));
  // Taking 90 off makes knob up mean the camera's heading. With a yaw of 30, up (90) gives 30,
  // right (180) gives 120 and left (0) gives -60.
  playerRocker(player, std::fmod(angle + view->GetNode()->Euler().y - 90, 360.f), next);
}

// Walking backwards starts only from rest: a runner whose knob is pulled back turns about.
enumMoveRockerState CtrolMove::NextGait(enumMoveRockerState gait, float angle, bool canMoveBack) {
  using enum enumMoveRockerState;
  if (gait == Init || gait == DownRoll) return angle > kBackFrom && angle < kBackTo && canMoveBack ? Back : Forward;
  // A backward walk lasts while the knob stays in the range. Once it has become Forward, pulling
  // down to -90 again keeps Forward.
  if (gait == Back && (angle < kBackFrom || angle > kBackTo)) return Forward;
  return gait;
}

void CtrolMove::playerRocker(const Ref<Player>& player, float angle, enumMoveRockerState forwardState) {
  // Automatic goals are dropped first, then the stick's move is handed over, with the angle in
  // radians.
  PlayerAction::Reset(false);
  MainTrackerMgr::Inst().clearSelectData(true);
  RoomMgr::Inst().ClearAuto();
  ActorMoveMgr::Inst().Rocker_SetMoveData(player, glm::radians(angle), forwardState, player->GetPosition());
}

void CtrolMove::onTapRelease(bool stop) {
  // Only the first release does anything, which matters because DriveByKeys calls this on every
  // frame without a key.
  if (std::exchange(m_isTap, Drive::Idle) == Drive::Idle) return;
  m_CenterSprite->GetNode()->SetLocalPosition(kZero);
  m_viewRoot->SetLocalPosition(kPadRest);

  const Ref<Player> player = GameData::player();
  if (!player) return;
  // A roll or a skill's movement is left to finish, and only the walking states are taken off.
  // Otherwise the player is stopped, except while following a team.
  if (HasMoveToFinish(player)) {
    player->GetLogicState()->SetLogicState(enumActorLogicState::Move, false);
    player->GetLogicState()->SetLogicState(enumActorLogicState::MoveBack, false);
  } else if (stop && !TeamFollowMgr::Inst().IsInTeamMemFollow()) {
    PlayerAction::Stop_mapfind(true, true);
  }
}

void CtrolMove::OnRide(Ref<Button>) {
  RideMgr& mounts = RideMgr::Inst();
  if (IsRiding()) {
    mounts.rideDown(0);
  } else if (const int mount = mounts.getAutoRideId(); mount < 1) {
    AlertMgr::Inst().ShowMsg(kMsgNoMount);
  } else {
    mounts.rideUp(mount, true);
  }
}

}  // namespace kelm
