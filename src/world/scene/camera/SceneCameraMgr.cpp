/*
 * Finds the scene's orbit controller when first needed, gives it the camera and the main player,
 * and passes requests for distance, rotation, following and locking on to it. SetCamera stores the
 * camera and LoadSceneStart drops it, so SetCamera has to come before LoadSceneFinished, which
 * does nothing without a camera. Saved distance, saved rotation and the map's start rotation are
 * kept here, so that a boss view or a fixed camera can be undone or set up later.
 */
#include "world/scene/camera/SceneCameraMgr.h"

#include "config/tables/Teleport.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "features/settings/PerformanceCheck.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/GameSpriteModule.h"
#include "world/presentation/HideTreeWhenBossShow.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/camera/SceneLookAction.h"

namespace kelm {
namespace {

// The planes on which trees would hide a boss.
constexpr uint64_t kWoodedPlanes[] = {560110332, 560110333, 560110349, 560110350};
constexpr float kClearingRadius = 80;
constexpr float kBossPitch = 30;
constexpr float kStartPitch = 25;
constexpr float kBornReach = 3;
constexpr float kIgnoredHeight = 2;
constexpr int kFixedCamera = 0;
constexpr int kFreeCamera = 1;

struct PitchLimits {
  float lowest;
  float highest;
};
constexpr PitchLimits kFixedPitch{20, 35};
// Pitches are signed, and a negative one looks upward.
constexpr PitchLimits kFreePitch{-40, 70};

}  // namespace

void SceneCameraMgr::SetCamera(const Ref<Camera>& camera) {
  if (camera) camera->SetEnabled(true);
  _camrea = camera;
  onActionData();
}

Ref<SceneLookAction> SceneCameraMgr::action() {
  if (_action) return _action;
  _action = Scene::FindComponents<SceneLookAction>().GetOr(0);
  // Subscribed once for each controller found, since the early return above skips this. The
  // controller raises it at the end of every step that places the camera.
  if (_action) _action->execComplete += {this, &SceneCameraMgr::cameraUpdateComplete};
  return _action;
}

void SceneCameraMgr::onActionData() {
  if (!action()) return;
  if (!_camrea || SceneMgr::Inst().isInLoginScene()) {
    // With either of these empty the controller's CanLogic fails, and it neither reads input nor
    // moves the camera.
    _action->looker = nullptr;
    _action->target = nullptr;
    return;
  }
  // The target goes first: SetTransformLook places the camera at once, and that step is skipped
  // while there is no target.
  if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) _action->target = player->GetTransform();
  _action->SetTransformLook(_camrea);
}

void SceneCameraMgr::setEnabled(bool enabled) {
  if (_camrea) _camrea->SetActive(enabled);
}

void SceneCameraMgr::cameraUpdateComplete() {
  if (!SceneMgr::Inst().IsLoadComplete()) return;
  ActorMgr::Inst().cameraComplete();
  GameSpriteModule::Inst().cameraUpdateInterface();
}

void SceneCameraMgr::LoadSceneStart() { _camrea = nullptr; }

void SceneCameraMgr::LoadSceneFinished() {
  if (!action() || !_camrea) return;
  _camrea->GetNode()->GetOrAddComponent<PerformanceCheck>();
  ActorMgr::Inst().checkBossCamera();
  onActionData();
  setCameraFollow(false);
  setCameraType(kFreeCamera);
  if (SceneMgr::Inst().json) FaceAsBorn();
}

// Turns the player and the camera as the born point says that the player stands on, or else the last of the own camp.
void SceneCameraMgr::FaceAsBorn() {
  const auto face = [this](Vec3 rotation) {
    _action->SetRotate(rotation);
    if (const Ref<Player> player = ActorMgr::Inst().GetPlayerMain()) player->set_rotate({0, rotation.y, 0});
  };
  const int camp = GameData::Inst().m_playerProperty->campID();
  // Used if no born point belongs to the player's camp. The result also stays in `_gv` for the
  // fixed camera type.
  _gv = {kStartPitch, 0, 0};
  for (const Ptr<Jborn>& born : SceneMgr::Inst().json->born) {
    const Ptr<PlacedBorn> placed = SceneJsonMgr::Inst().GetBorn(born->id);
    if (placed && placed->conf->camp == camp) _gv = sjo::asVector3(born->rotate);
    if (ActorMgr::Inst().isNearPlayer(sjo::asVector3(born->pos), kBornReach, kIgnoredHeight)) {
      face(sjo::asVector3(born->rotate));
      return;
    }
  }
  face(_gv);
  // Lets every ease arrive at once and ignores walls, so the map does not open with the camera
  // still travelling.
  _action->renderNowTarget();
}

void SceneCameraMgr::saveCameraDistance() {
  if (!action()) return;
  _tmpdistance = _action->_distance;
  _status = true;
}

void SceneCameraMgr::resetCameraDistance() {
  // The flag lets each save be restored once; a reset without a save leaves the distance alone.
  // The camera eases back, as only the wanted distance is set.
  if (action() && std::exchange(_status, false)) _action->_distance = _tmpdistance;
}

void SceneCameraMgr::saveCameraRotate() {
  if (action()) _tmprotate = _action->getRotate();
}

void SceneCameraMgr::resetCameraRotate() {
  if (action()) _action->SetRotate(_tmprotate);
}

// With `disH` 5 the limit and the distance both become 20, the pitch 30, and the yaw stays. With 0
// the limit returns to 15 and the saved distance comes back. Anything below 1 counts as no boss.
void SceneCameraMgr::setBoss(const Ref<Actor>& boss, int disH) {
  if (!action()) return;
  const bool hasBoss = disH >= 1;
  const bool hadBoss = !std::exchange(noBoss, !hasBoss);
  if (hasBoss) {
    // A second boss must not make the first one's distance the player's own.
    if (!hadBoss) saveCameraDistance();
    // The limit has to rise along with the distance, or the controller would clamp the camera back
    // to 15.
    _action->maxDistance = SceneLookAction::kUsualMaxDistance + disH;
    _action->_distance = _action->maxDistance;
    _action->SetRotate(kBossPitch, _camrea ? _camrea->GetNode()->LocalEuler().y : _action->getRotate().y, 0);
  } else if (hadBoss) {
    _action->maxDistance = SceneLookAction::kUsualMaxDistance;
    resetCameraDistance();
  }
  // Trees change only when a boss view begins or ends, not when one boss replaces another.
  if (hasBoss != hadBoss) UpdateTrees(boss, hasBoss);
}

void SceneCameraMgr::UpdateTrees(const Ref<Actor>& boss, bool hasBoss) {
  const uint64_t plane = GameData::Inst().m_playerProperty->plane_id;
  if (hasBoss && std::ranges::count(kWoodedPlanes, plane) > 0) {
    HideTreeWhenBossShow::hide(boss->GetTransform(), kClearingRadius);
  } else {
    HideTreeWhenBossShow::show();
  }
}

void SceneCameraMgr::setCameraFollow(bool follow) {
  // Without a restart, repeated calls do not push back a pause that is already running. While the
  // camera is fixed this does nothing.
  if (action()) _action->setTweenFollow(follow, false);
}

void SceneCameraMgr::checkCameraFollow() {
  if (action()) _action->checkTweenFollowRestart();
}

void SceneCameraMgr::clearCameraFollow() {
  // Stops the rotation where its ease has got to and cancels the following, even with a fixed
  // camera.
  if (action()) _action->clearTween(true);
}

void SceneCameraMgr::setCameraType(int v) {
  if (!action()) return;
  const bool fixed = v == kFixedCamera;
  _action->lockAutoFollow = fixed;
  _action->locked_rotation = fixed;
  if (fixed) _action->SetRotate(_gv);
}

void SceneCameraMgr::SetLockUser(bool locked) {
  if (action()) _action->locked_user = locked;
}

void SceneCameraMgr::SetLock(bool locked) {
  if (action()) _action->locked = locked;
}

void SceneCameraMgr::renderNow() {
  if (action() && SceneMgr::Inst().IsLoadComplete()) _action->renderNowTarget();
}

void SceneCameraMgr::SetRotationX(float minx, float maxx) {
  if (action()) _action->SetRotationX(minx, maxx);
}

// A pitch outside the new limits eases to the nearer one: 50 goes to 35.
void SceneCameraMgr::FixedVDir() { SetRotationX(kFixedPitch.lowest, kFixedPitch.highest); }
void SceneCameraMgr::FreeVDir() { SetRotationX(kFreePitch.lowest, kFreePitch.highest); }

}  // namespace kelm
