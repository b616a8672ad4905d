// What the main player adds to a move: when it may make one, what it meets on the way, and what the server is told.
#include "combat/ActorSkill.h"
#include "combat/buffs/BuffMgr.h"
#include "config/ConfigMgr.h"
#include "config/tables/Constant.h"
#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "features/activities/ActivityMgr.h"
#include "features/guides/plots/PlotTimeLine.h"
#include "features/guild/escort/EscortMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/tasks/TaskMgr.h"
#include "features/team/TeamFollowMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/minimap/MapPoint.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "net/NetX.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "world/actors/ActorDirector.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Ride.h"
#include "world/actors/movement/MoveByMap.h"
#include "world/actors/movement/MoveByRocker.h"
#include "world/actors/movement/MoveTargetEffect.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/actors/states/enumPlayerStateKey.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/teleport/SceneTeleMgr.h"

namespace kelm {
namespace {

constexpr int kMsgFollowing = 100490;
constexpr int kConstAutoRideDelay = 130100212;
constexpr int kDefaultAutoRideDelay = 2;

constexpr float kPathReportInterval = 2;
constexpr uint32_t kUnderWay = 1;
constexpr float kWidestBackwardAngle = 45;

constexpr char kSpeedParameter[] = "Speed";
// The speed at which the running animation plays at its own rate.
constexpr float kAnimatedSpeed = 5.2f;

// A member who is led along by the team's leader is moved by the server, and reports nothing.
bool ReportsPaths() {
  const TeamFollowMgr& follow = TeamFollowMgr::Inst();
  return follow.IsTeamLeaderFollow() || !follow.IsInTeamMemFollow();
}

// Null on foot, so callers test the result before they use it.
Ref<Animator> MountAnimator(const ActorRes& res) {
  const Ref<Ride> mount = res.getRide();
  return mount ? mount->fsm->GetAnimator() : nullptr;
}

// In order of precedence.
bool OfferMainButton() {
  // The first one that answers true stops the chain, and those after it aren't called on this
  // frame.
  return TaskMgr::Inst().MoveUpdate() || ActorMgr::Inst().UpdateNPCactionMenu() || EscortMgr::Inst().EscortRepair() ||
         TreasureMgr::Inst().UpdateTreasure() || ThingsResourceMgr::Inst().NormalThingsUpdate();
}

}  // namespace

// Whether it may move.

bool Player::IsHeldByScene() const {
  return IsDead() || !SceneCameraMgr::Inst().camera() || SceneMgr::Inst().hasSendCMD() ||
         !SceneMgr::Inst().IsLoadComplete() || UIMgr::Inst().GetWinShow(WinID::NPC) ||
         ActorMoveMgr::Inst().isMovebySkill(GameData::player());
}

bool Player::CanRockerMove(bool isShowMsg) const {
  if (!canMoveByAuto() || HasBuffEffect(BuffMgr::chaos)) return false;
  // IsNoMove comes last here, and isFollowed last within it, so the message about following
  // appears just when none of the earlier reasons has already refused the move.
  if (PlayerAction::isNewGuideForcible() || PlotTimeLine::IsRun || IsNoMove(isShowMsg)) return false;
  return !InUseSkill() || m_pActorSkill->CanMoveCast();
}

bool Player::IsNoMove(bool isShowMsg) const { return IsHeldByScene() || isFollowed(isShowMsg); }

bool Player::isFollowed(bool isShowMsg) const {
  if (!GameData::playerProperty()->stateKey.has(enumPlayerStateKey::Follow)) return false;
  if (isShowMsg) AlertMgr::Inst().ShowMsg(kMsgFollowing);
  return true;
}

bool Player::_noMoveByBuff() const {
  return HasBuffEffect(BuffMgr::dizzy) || HasBuffEffect(BuffMgr::frozen) || HasBuffEffect(BuffMgr::Winding) ||
         HasBuffEffect(BuffMgr::paralysis);
}

bool Player::canMoveByAction(bool) const { return canMoveByAuto(); }

// Chaos isn't among these buffs: it bars steering by CanRockerMove, but not a move that asks this
// method alone.
bool Player::canMoveByAuto() const { return !IsDead() && !InRoll() && !_noMoveByBuff(); }

bool Player::canMoveBack(Vec3 direction) const {
  return std::abs(DeltaAngle(HeadingOf(GetForwad()), HeadingOf(direction))) < kWidestBackwardAngle;
}

bool Player::canTransMap() const { return !ActivityMgr::Inst().HasKillingStone(true); }

// The roll.

bool Player::TryRoll() {
  const double now = Clock::RealTime();
  if (hasRide() || now - rollTime < rollCD || InOnlySkill() || !CanRockerMove(false)) return false;
  // Set after all the checks have passed, so a refused roll doesn't start the cooldown.
  rollTime = now;
  // A player walking backwards faces away from its course. DownRoll steps against the heading it
  // is given, here the way the player faces, and so carries on in the direction of the walk.
  const bool backwards = moveForwardState() == enumMoveRockerState::Back;
  ActorMoveMgr::Inst().Rocker_SetMoveData(this, ActorDirector::GetF2R(GetForwad()),
                                          backwards ? enumMoveRockerState::DownRoll : enumMoveRockerState::UpRoll,
                                          GetPosition());
  return true;
}

void Player::ontoState(enumActorState state) {
  if (state != enumActorState::ROLL && state != enumActorState::ROLL_BACK) return;
  const float seconds = MoveByRocker::rollTime + MoveByRocker::rollEffect;
  EffectMgr::Inst().CreateEffect("Effect/Player/Common/Efx_roll_prepare", seconds)->SetFollowTarget(this, 0);
}

// The movers' calls.

void Player::_MoveStart(Movebase& mover, const List<Vec3>& path, int pathCount) {
  if (mover.m_type == enumMoveType::MoveByMap) {
    // A walk that the server ordered isn't announced back to it. The exchange uses the flag up, so
    // the next path is announced as usual.
    if (!std::exchange(serverMoveTo, false)) AnnouncePath(mover, path, pathCount);
    ToRun();
  } else {
    UIAutoEffectMgr::Inst().RemoveAll();
    MapPoint::Inst().SetPointsInfo(nullptr);
    MoveTargetEffect::hide();
  }
  updateSpeed(mover);
}

void Player::AnnouncePath(const Movebase& mover, const List<Vec3>& path, int pathCount) {
  // Set before the return below, because the wait for the mount in _MoveUpdate also counts for a
  // member who reports nothing.
  movebymapStart = Clock::RealTime();
  if (!ReportsPaths()) return;
  if (TeamFollowMgr::Inst().IsTeamLeaderFollow()) TeamFollowMgr::Inst().SendMove(path, pathCount);
  sendActorMove(path, pathCount);
  SceneCameraMgr::Inst().setCameraFollow(autoFollow);
  UIAutoEffectMgr::Inst().Add(UIAutoEffectMgr::AutoType::Move);
  MoveTargetEffect::show(mover.target);
}

void Player::_MoveUpdate(Movebase& mover) {
  SceneCameraMgr::Inst().setCameraFollow(autoFollow);
  InstanceMgr::Inst().UpdatePlayerPos();
  updateSpeed(mover);
  SetMoveUpdate(true, false);
  // The rest is for paths. MoveByRocker reports through SendRockerCMD, and MoveBySkill sends its
  // own position reports.
  if (mover.m_type != enumMoveType::MoveByMap) return;

  const double now = Clock::RealTime();
  if (now - movebymapTime > kPathReportInterval) {
    movebymapTime = now;
    sendActorPosUpdate(kUnderWay, ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_POS_UPDATE);
  }
  if (now - movebymapStart > autoRideUp()) {
    // Moves the start on by a second instead of resetting it, so that rideUp is tried again while
    // the path lasts. With a delay of 2, the tries come just after 2, 3 and 4 seconds.
    movebymapStart += 1;
    rideUp(false);
  }
}

void Player::_MoveStep(Movebase& mover, int, int) {
  if (const Ref<MoveByMap> walk = As<MoveByMap>(Ref(&mover))) MapPoint::Inst().SetPointsInfo(walk);
}

void Player::_MoveStop(bool sendCmd, enumMoveType) {
  ResetSpeed();
  onMoveStop(sendCmd);
  EscortMgr::Inst().Stop();
  MoveTargetEffect::hide();
}

void Player::_MoveFail(Movebase&) {
  // Left set, these would hide the next path from the server and leave the last one's marker standing.
  serverMoveTo = false;
  MoveTargetEffect::hide();
  onMoveStop(true);
  PlayerAction::Reset(false);
}

void Player::onMoveStop(bool sendCmd) {
  MapPoint::Inst().SetPointsInfo(nullptr);
  UIAutoEffectMgr::Inst().Remove(UIAutoEffectMgr::AutoType::Move);
  UITeamMgr::Inst().MoveStopLeader();
  // A roll or a skill is left to play out, and the actor just loses its Move flag. ToIdle would
  // cut it short.
  if (InRoll() || InUseSkill()) {
    m_logic->SetLogicState(enumActorLogicState::Move, false);
  } else {
    ToIdle();
  }

  // A state other than Init means that the player was being steered; Init means that it was on a
  // path. The two end with different reports.
  if (moveForwardState() != enumMoveRockerState::Init) {
    // SendRockerCMD sends Block in place of the state while this is set, so it has to be cleared
    // for the Stop to go out.
    moveBlock = false;
    set_moveForwardState(enumMoveRockerState::Stop);
    if (sendCmd) SendRockerCMD();
    // Forgetting the last state sent makes the first report of the next move count as a change,
    // which doesn't wait for the gate.
    rockeSendState = enumMoveRockerState::Init;
  } else {
    if (sendCmd) ReportPathEnd();
    autoFollow = false;
    SceneCameraMgr::Inst().clearCameraFollow();
  }
  // Comes last, since SendRockerCMD sends nothing in Init and the branch above tells the two kinds
  // of move apart by this state.
  set_moveForwardState(enumMoveRockerState::Init);
}

// Reports.

void Player::ReportPathEnd() {
  if (!ReportsPaths()) return;
  if (TeamFollowMgr::Inst().IsTeamLeaderFollow()) TeamFollowMgr::Inst().SendPos();
  // An empty path with a count of 0 is how the end of a walk is reported.
  sendActorMove({}, 0);
}

void Player::SendRockerCMD() {
  if (moveForwardState() == enumMoveRockerState::Init || SceneMgr::Inst().hasSendCMD()) return;

  // A change goes out at once. More of the same waits for the gate.
  const enumMoveRockerState state = moveBlock ? enumMoveRockerState::Block : moveForwardState();
  if (state == rockeSendState) {
    if (!NetX::canSend(NetX::c_rocker_move)) return;
    NetX::send(NetX::c_rocker_move);
  }
  // Recorded before the check for a led member, so the state is kept up to date even when no
  // report goes out.
  rockeSendState = state;

  TeamFollowMgr& follow = TeamFollowMgr::Inst();
  if (follow.IsInTeamMemFollow()) return;
  if (follow.IsTeamLeaderFollow()) follow.SendRocker(state, moveRad);

  ActorRockerMove report;
  report.set_cid(GetActorId());
  report.mutable_currentPos().set_x(m_pos.x);
  report.mutable_currentPos().set_y(m_pos.y);
  report.mutable_currentPos().set_z(m_pos.z);
  report.set_currentRange(moveRad);
  report.set_moveType(static_cast<ActorRockerMove::Type>(state));
  report.set_speed(GetMoveSpeed());
  report.set_sceneid(SceneMgr::Inst().m_sceneID);
  GameNetWork::Inst().SendDataToLogicServer(report);
}

// The pace of the animation.

void Player::updateSpeed(const Movebase& mover) {
  const Ref<Animator> animator = GetAnimator();
  if (!animator) return;
  const Ref<Animator> mount = MountAnimator(*m_pRes);
  const bool hasOwnPace =
      mount || mover.m_type == enumMoveType::MoveBySkill || MoveByRocker::IsRoll(moveForwardState());
  // At a move speed of 7.8 the animation plays at 7.8 / 5.2 = 1.5 times its rate. A rider, a
  // skill's move and a roll keep it at 1; when riding, the mount's animator takes the pace
  // instead.
  animator->SetFloat(kSpeedParameter, hasOwnPace ? 1 : GetMoveSpeed() / kAnimatedSpeed);
  if (mount) mount->SetFloat(kSpeedParameter, m_property->movePitch(this));
}

void Player::ResetSpeed() {
  const Ref<Animator> animator = GetAnimator();
  if (!animator) return;
  animator->SetFloat(kSpeedParameter, 1);
  if (const Ref<Animator> mount = MountAnimator(*m_pRes)) {
    mount->Evaluate(1);
    mount->SetFloat(kSpeedParameter, 1);
  }
}

// On the way.

int Player::autoRideUp() {
  // Here 0 stands for not read yet. The default isn't stored, so while the row is missing each
  // call looks it up and warns again.
  if (_r != 0) return _r;
  const Row<ConstantConstantConfig> row = ConfigMgr::GetConstantConstantCfg(kConstAutoRideDelay);
  if (!row) {
    Log::Warning("No constant {0} for the delay before riding", kConstAutoRideDelay);
    return kDefaultAutoRideDelay;
  }
  _r = row->constantdata;
  return _r;
}

void Player::SetMoveUpdate(bool useInstance, bool checkMove) {
  // With checkMove set, a player with a move under way is left out, since _MoveUpdate makes this
  // call itself with checkMove off.
  if (checkMove && ActorMoveMgr::Inst().GetMove(this)) return;
  // Once the position sets off a change of map, the area, the drops and the main button are left
  // alone for this frame.
  if (SceneTeleMgr::Inst().CheckTransMap(GetPosition())) return;
  GameData::updateArea(this, useInstance);
  ThingsResourceMgr::Inst().DropUpdate();
  if (!OfferMainButton()) MainTipsMgr::Inst().TryClose(0);
}

}  // namespace kelm
