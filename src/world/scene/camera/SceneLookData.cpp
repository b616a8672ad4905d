#include "world/scene/camera/SceneLookData.h"

#include <cmath>
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

constexpr float kForever = 100000;  // Time enough for every ease to arrive.
constexpr float kFineThreshold = 0.001f;
constexpr float kCoarseThreshold = 1;
constexpr float kFirstProgress = 0.01f;
constexpr float kTrackingSpeed = 50;
constexpr float kWallClearance = 1;
// Before a wall nearer than the nearest distance, the camera keeps this little off it, and never comes nearer the
// focus than the least distance.
constexpr float kCloseWallClearance = 0.25f;
constexpr float kLeastDistance = 0.3f;
// A wall that leaves the camera less room than this (or than the player's own distance, if that is nearer) makes it
// look for more, so that it does not stay on the hero's back: it rises over the player, in steps of so many degrees
// up to the steepest pitch, or swings aside in steps of so many degrees of yaw, no further than to look along the
// wall, until it has room for the wanted distance, up to a few metres. Failing that it keeps the nearest distance, over
// the wall or on any side; only where even that finds none does it stop short of the wall.
constexpr float kEnoughDistance = 4;
constexpr float kAmpleDistance = 6;
constexpr float kLiftStep = 5;
constexpr float kSteepestLift = 80;
constexpr float kSwingStep = 15;
constexpr float kWidestSwing = 90;
constexpr float kPinchThreshold = 0.01f;
// The picture is crowded where props or walls nearer than this share of the way to the focus meet so many of the rays
// through the points of a grid across it: the camera then comes in past them.
constexpr float kNearShare = 0.6f;
constexpr float kGridX[] = {-0.75f, -0.25f, 0.25f, 0.75f};
constexpr float kGridY[] = {-0.7f, -0.2f, 0.3f};
constexpr int kCrowdedRays = 2;
// A house's wall this near the camera that meets every ray of one column of the grid fills that part of the picture
// from top to bottom.
constexpr float kWallBeside = 3;
constexpr int kWallRays = 3;
// Walls and roofs nearer than this share of the way that meet so many rays, wherever in the picture, fill a quarter of
// it: a house that stands between the camera and the hero, though beside the way to her.
constexpr float kHouseShare = 0.8f;
constexpr int kHousedRays = 3;

// The rotation may hold a slight upward pitch as 350, while the limits are signed.
float Signed(float angle) { return DeltaAngle(0, angle); }

}  // namespace

COMPONENT(SceneLookData, Component,
          FIELDS(targetY, speedMouseWheel, speedRotateX, speedRotateY, minDistance, maxDistance, minRotateX, maxRotateX,
                 _distance, use_rotate_axes, locked, locked_rotation, locked_hit, locked_user, lockAutoFollow, hitStep,
                 hitHeight, ratioDis_in, ratioDis_out, ratioTween, ratioTweenFollow, ratioTween_targetpos,
                 ratioTweenFollowDelay),
          OPTIONAL(target, looker, rotateTransform));

bool SceneLookData::tween_float::TryStartTween(float v, float checkDistance) {
  if (std::abs(v - r) <= checkDistance) return false;
  start = temp;
  r = v;
  t = kFirstProgress;
  return true;
}

float SceneLookData::tween_float::tween(float time, float mult) {
  if (!canTween()) return r;
  t += time * mult;
  temp = Lerp(start, r, t);
  if (t >= 1) Set(r);
  return temp;
}

void SceneLookData::tween_float::Set(float v) {
  r = start = temp = v;
  t = 0;
}

SceneLookData::SceneLookData() {
  _mouse.onMouseMove = {this, &SceneLookData::onMouseMove};
  _mouse.onMouseClick = {this, &SceneLookData::onMouserCLickself};
}

void SceneLookData::SetTransformLook(const Ref<Camera>& camera) {
  looker = camera->GetNode();
  validateNow();
}

bool SceneLookData::CanLogic() const { return looker && target && !locked; }

void SceneLookData::onFollow() {
  if (CanLogic()) execFollow(!locked_hit, 0);
}

void SceneLookData::validateNow() {
  SetRotate(_rotate2.res());
  if (looker) looker->SetLocalEuler(_rotate2.res());
  execFollow(!locked_hit, kForever);
}

void SceneLookData::renderNowTarget() { execFollow(false, kForever); }

// Input.

void SceneLookData::LateUpdate() { OnUpdteLogic(); }

void SceneLookData::OnUpdteLogic() {
  if (!CanLogic()) {
    _canTouchMult = false;
    return;
  }
  if (Input::TouchCount() > 1) {
    onTouches(Input::TouchAt(0).position, Input::TouchAt(1).position);
  } else {
    ReadMouse();
  }
  onFollow();
}

void SceneLookData::ReadMouse() {
  _mouse.onUpdate(mouseMoveSqr);
  onMouseWheel();
  _canTouchMult = false;
}

void SceneLookData::onMouseMove(const SceneMouse& mouse) {
  if (locked_rotation || locked_user) return;
  setTweenFollow(false, false);
  if (use_rotate_axes) {
    onRotationByMouseMove(1);
  } else {
    onRotation(mouse.deltaPosition().y, mouse.deltaPosition().x);
  }
}

void SceneLookData::onMouserCLickself(const SceneMouse& mouse) {
  if (!locked_user) onMouseClick(mouse);
}

void SceneLookData::onMouseClick(const SceneMouse&) {}

void SceneLookData::onMouseWheel() {
  const float wheel = Input::Wheel();
  if (wheel != 0) Zoom(-Sign(wheel) * speedMouseWheel);
}

void SceneLookData::onTouches(Vec2 first, Vec2 second) {
  if (std::exchange(_canTouchMult, true)) {
    const float spread = SqrLength(first - second) - SqrLength(oldPosition1 - oldPosition2);
    if (std::abs(spread) <= kPinchThreshold) return;
    Zoom(-Sign(spread) * speedMouseWheel);
  }
  oldPosition1 = first;
  oldPosition2 = second;
}

void SceneLookData::Zoom(float d) {
  // Where the scenery holds the camera nearer than the player's own distance, a zoom in starts from where it stands,
  // so that it is seen at once.
  if (d < 0) _distance = std::min(_distance, _distanceTween.res());
  addDistance(d);
  ratioDis_do = true;
}

void SceneLookData::onRotationByMouseMove(float ratio) {
  if (Clock::DeltaTime() <= 0) return;
  const Vec2 moved = Input::MouseAxis() / Clock::DeltaTime() / ratio;
  onRotation(moved.y, moved.x);
}

void SceneLookData::onRotation(float tx, float ty) {
  if (std::abs(tx) < std::abs(ty)) {
    addRotationY(speedRotateY * ty);
  } else if (tx != 0) {
    addRotationX(-speedRotateX * tx);
  }
}

// The targets of the eases.

void SceneLookData::addRotationY(float y) { _rotate2.TryStartTweenY(_rotate2.res().y + y, kFineThreshold); }

void SceneLookData::addRotationX(float x) {
  _rotate2.TryStartTweenX(Clamp(Signed(_rotate2.res().x) + x, minRotateX, maxRotateX), kFineThreshold);
}

void SceneLookData::addDistance(float d) { _distance = Clamp(_distance + d, minDistance, maxDistance); }

void SceneLookData::SetRotationX(float minx, float maxx) {
  minRotateX = minx;
  maxRotateX = maxx;
  const float pitch = Signed(_rotate2.now().x);
  if (pitch < minx || pitch > maxx) _rotate2.TryStartTweenX(Clamp(pitch, minx, maxx), kCoarseThreshold);
  onFollow();
}

void SceneLookData::SetRotate(float x, float y, float z) { _rotate2.Set(x, y, z); }
void SceneLookData::SetRotate(Vec3 rotation) { SetRotate(rotation.x, rotation.y, rotation.z); }

void SceneLookData::setTweenFollow(bool follow, bool restart) {
  if (lockAutoFollow) return;
  if (!follow) {
    clearTween(true);
  } else if (ratioTweenFollowTime <= 0 || restart) {
    ratioTweenFollowTime = Clock::RealTime() + ratioTweenFollowDelay;
  }
}

void SceneLookData::checkTweenFollowRestart() {
  if (ratioTweenFollowTime <= 0 || _rotate2.canTween()) return;
  ratioTweenFollowTime = Clock::RealTime() + ratioTweenFollowDelay;
}

void SceneLookData::clearTween(bool rotation) {
  if (!rotation) return;
  SetRotate(_rotate2.now());
  ratioTweenFollowTime = 0;
}

// The step.

void SceneLookData::execFollow(bool useHit, float timeAdd) {
  if (!looker || !target) return;
  ChooseYaw();
  StepRotation(timeAdd);

  _targetpos = Lerp(_targetpos, target->Position(), Clock::DeltaTime() * ratioTween_targetpos + timeAdd);
  const Vec3 focus = _targetpos + kUp * targetY;
  Clear(useHit ? ClearWall(focus) : Clearance{}, timeAdd);
  const Vec3 direction = -looker->Forward();
  _distanceTween.TryStartTween(useHit ? FreeDistance(focus, direction) : _distance, kFineThreshold);
  looker->SetPosition(focus + direction * StepDistance(timeAdd));
  execComplete();
}

void SceneLookData::ChooseYaw() {
  if (rotateTransform) {
    ratioTween_use = kTrackingSpeed;
    _rotate2.TryStartTweenY(HeadingOf(rotateTransform->Position() - looker->Position()), kCoarseThreshold);
  } else if (ratioTweenFollowTime > 0 && Clock::RealTime() > ratioTweenFollowTime) {
    ratioTween_use = ratioTweenFollow;
    _rotate2.TryStartTweenY(target->LocalEuler().y, kCoarseThreshold);
  } else {
    ratioTween_use = ratioTween;
  }
}

void SceneLookData::StepRotation(float timeAdd) {
  if (!_rotate2.canTween()) {
    looker->SetLocalEuler(_rotate2.res());
    return;
  }
  const Vec3 angles = _rotate2.tween(Clock::DeltaTime() * ratioTween_use + timeAdd);
  looker->SetLocalEuler({angles.x, angles.y, looker->LocalEuler().z});
}

SceneLookData::Clearance SceneLookData::ClearWall(Vec3 focus) const {
  const Vec3 turned = looker->LocalEuler();
  const float pitch = Signed(turned.x);
  const auto roomy = [&](float x, float y, float room) {
    const Vec3 direction = -(FromEuler(x, y, 0) * kForward);
    return !Physics::Raycast({focus, direction}, room, hitLayer) && SeesBody(focus + direction * room);
  };
  const float least = minDistance + kCloseWallClearance;
  const auto within = [&](float most) { return std::max(std::min(_distance, most) + kWallClearance, least); };
  if (roomy(pitch, turned.y, within(kEnoughDistance))) return {};
  // The lowest pitch that leaves that much room.
  const auto lift = [&](float room) -> std::optional<Clearance> {
    for (float x = std::floor(pitch / kLiftStep) * kLiftStep + kLiftStep; x <= kSteepestLift; x += kLiftStep) {
      if (roomy(x, turned.y, room)) return Clearance{.lift = x - pitch};
    }
    return std::nullopt;
  };
  // The nearest side that has it, the side it swings to already first, so that two sides with room do not take
  // turns.
  const auto swing = [&](float room, float furthest) -> std::optional<Clearance> {
    const float side = _swing.res() < 0 ? -1 : 1;
    for (float swing = kSwingStep; swing <= furthest; swing += kSwingStep) {
      for (const float y : {side * swing, -side * swing}) {
        if (roomy(pitch, turned.y + y, room)) return Clearance{.swing = y};
      }
    }
    return std::nullopt;
  };
  // Room for the wanted distance, up to a few metres, over the wall or beside it; else for the nearest distance, as it
  // stands, over the wall or, where eaves or a roof leave no room above, on any side.
  const float ample = within(kAmpleDistance);
  if (auto over = lift(ample)) return *over;
  if (auto beside = swing(ample, kWidestSwing)) return *beside;
  if (roomy(pitch, turned.y, least)) return {};
  if (auto over = lift(least)) return *over;
  if (auto beside = swing(least, 180)) return *beside;
  return {};
}

void SceneLookData::Clear(const Clearance& wanted, float timeAdd) {
  _lift.TryStartTween(wanted.lift, kFineThreshold);
  _swing.TryStartTween(wanted.swing, kFineThreshold);
  if (timeAdd > 1) {
    _lift.Set(_lift.res());
    _swing.Set(_swing.res());
  }
  const float lift = _lift.tween(Clock::DeltaTime() + timeAdd, ratioDis_in);
  const float swing = _swing.tween(Clock::DeltaTime() + timeAdd, ratioDis_in);
  if (lift == 0 && swing == 0) return;
  const Vec3 turned = looker->LocalEuler();
  looker->SetLocalEuler({Signed(turned.x) + lift, turned.y + swing, turned.z});
}

float SceneLookData::FreeDistance(Vec3 focus, Vec3 direction) const {
  const std::optional<RayHit> wall = Physics::Raycast({focus, direction}, _distance, hitLayer);
  // Held to the nearest distance, the camera would stand inside a wall close behind the player, or beyond it in the
  // house: it stops short of the wall instead.
  if (wall && wall->distance - kWallClearance < minDistance) {
    return Clamp(wall->distance - kCloseWallClearance, kLeastDistance, minDistance);
  }
  float distance = Clamp(wall ? wall->distance - kWallClearance : _distance, minDistance, maxDistance);
  while (hitStep > 0 && distance > minDistance &&
         Physics::Raycast({focus + direction * distance, kDown}, hitHeight, hitLayer)) {
    distance = std::max(distance - hitStep, minDistance);
  }
  // Nor does an eave or a roof's edge between the camera and the body hide all but the head.
  while (hitStep > 0 && distance > minDistance && !SeesBody(focus + direction * distance)) {
    distance = std::max(distance - hitStep, minDistance);
  }
  // Nor does a crown close beside the camera fill a side of the picture. Where nothing nearer clears the picture, as
  // under a tree that spreads over the hero, coming in would only lose the view, and the camera keeps its distance.
  const auto uncrowded = [&](float at) {
    const Vec3 eye = focus + direction * at;
    return SeesBody(eye) && !CrowdedView(eye, at);
  };
  float nearer = distance;
  while (hitStep > 0 && nearer > minDistance && !uncrowded(nearer)) nearer = std::max(nearer - hitStep, minDistance);
  if (uncrowded(nearer)) distance = nearer;
  // Nor does a house between the camera and the hero, though beside the way to her, fill a quarter of the picture: the
  // camera comes in front of it, to where it sees least of the house, as long as that leaves it a few metres.
  int seen = HouseRays(focus + direction * distance, distance);
  if (seen < kHousedRays) return distance;
  float best = distance;
  for (float at = distance - hitStep; hitStep > 0 && seen > 0 && at >= kEnoughDistance; at -= hitStep) {
    if (!uncrowded(at)) continue;
    const int rays = HouseRays(focus + direction * at, at);
    if (rays < seen) {
      seen = rays;
      best = at;
    }
  }
  return best;
}

bool SceneLookData::SeesBody(Vec3 eye) const {
  // A ray meets only the faces that look at it: a roof stops the ray that comes down onto it from the camera, not the
  // one that rises to it from under its eave, so both ways are tried.
  const auto sees = [&](Vec3 point) {
    const float reach = Distance(eye, point);
    if (reach <= 0) return true;
    const Vec3 way = (eye - point) / reach;
    return !Physics::Raycast({point, way}, reach, hitLayer) && !Physics::Raycast({eye, -way}, reach, hitLayer);
  };
  return sees(_targetpos + kUp * (targetY / 4)) && sees(_targetpos + kUp * targetY);
}

std::optional<SceneLookData::Lens> SceneLookData::GetLens() const {
  const Ref<Camera> camera = looker->GetComponent<Camera>();
  if (!camera) return std::nullopt;
  const float up = std::tan(camera->fieldOfView * kDegToRad / 2);
  return Lens{.turn = looker->Rotation(), .across = up * camera->Aspect(), .up = up};
}

bool SceneLookData::CrowdedView(Vec3 eye, float range) const {
  const std::optional<Lens> lens = GetLens();
  if (!lens) return false;
  int met = 0;
  for (const float x : kGridX) {
    int walls = 0;
    for (const float y : kGridY) {
      const Vec3 way = lens->Way(x, y);
      met += Physics::Raycast({eye, way}, range * kNearShare, Layer::Mask(Layer::kScenery)).has_value();
      walls += Physics::Raycast({eye, way}, std::min(range * kNearShare, kWallBeside), Layer::Mask(Layer::kObstacle))
                   .has_value();
    }
    // A wall close beside the camera stands across the picture from top to bottom, not only under a roof's edge.
    if (walls >= kWallRays) return true;
  }
  return met >= kCrowdedRays;
}

int SceneLookData::HouseRays(Vec3 eye, float range) const {
  const std::optional<Lens> lens = GetLens();
  if (!lens) return 0;
  int met = 0;
  for (const float x : kGridX) {
    for (const float y : kGridY) {
      met += Physics::Raycast({eye, lens->Way(x, y)}, range * kHouseShare, Layer::Mask(Layer::kObstacle)).has_value();
    }
  }
  return met;
}

float SceneLookData::StepDistance(float timeAdd) {
  if (std::exchange(ratioDis_do, false) || timeAdd > 1) _distanceTween.Set(_distanceTween.res());
  return _distanceTween.tween(Clock::DeltaTime() + timeAdd, _distanceTween.delta() > 0 ? ratioDis_out : ratioDis_in);
}

}  // namespace kelm
