/*
 * Init ties the rocker to a caster, a finger and a skill, and sets a first aim along the caster's
 * facing. From then on Update turns the finger's position into a knob position, ModeCheck turns
 * that into CurrentSelectedDirection and CurrentSelectedPoint on the actor, and the projector
 * draws from those two. While InQuick holds, most modes leave the aim to
 * GameHelper::SkillCommonCalculate. ModeCheck and the range circles need the skill that Init sets
 * and UnInit clears.
 */
#include "combat/controls/SkillRocker.h"

#include <optional>

#include "combat/GameHelper.h"
#include "combat/controls/SkillScopeProjector.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/SkillMgr.h"
#include "core/utility/Host.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "world/actors/Actor.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

using Mode = SkillDB::SkillAttackMode;
using Shape = SkillScopeProjector::ProjectorType;

// The pixels that a finger may move before it takes the aim over.
constexpr float FDT = 1;
constexpr float kLift = -5;

// What is drawn on the ground for a skill, and how far ahead it is aimed at first.
struct Outline {
  Shape shape;
  Vec3 size;
  Vec3 subSize;
  float reach;
};

Vec3 Disc(float radius) { return {radius, 0, radius}; }

// Halves both values, as the projector expects: a length of 8 and a width of 3 give {1.5, 0, 4}.
Vec3 Box(const List<float>& lengthAndWidth) { return {lengthAndWidth[1] / 2, 0, lengthAndWidth[0] / 2}; }

std::optional<Outline> OutlineOf(const SkillDB& skill) {
  using namespace SkillRange;
  const List<float>& values = skill.rangetypevalues;
  // Read before the range type is known, so every skill that gets here needs an entry in movedis.
  const float leap = skill.movedis[0];
  switch (skill.rangetype) {
    case Lane:
      return Outline{Shape::Direction, Box(values), Disc(values[0]), values[0]};
    case Sector:
      return Outline{Shape::Sector, Disc(values[0]), kOne, values[0]};
    case SelfCircle:
      // The third member is no size in this case: its x carries the distance to the circle, which
      // SetDotAndSize reads as the offset.
      if (leap > 0) return Outline{Shape::OffsetCircular, Disc(values[0]), {leap, 0, 0}, leap};
      return Outline{Shape::Circular, Disc(values[0]), kOne, values[0]};
    case Point:
    case PointOnly:
    case PointCircle:
    case PointActors:
    case PointSummon:
      return Outline{Shape::ScopePoint, Disc(skill.scope), Disc(values[0]), skill.scope};
    case PointBox:
      // The projector turns this second shape by 90 degrees, so values[0] ends up across the aim
      // and values[1] along it.
      return Outline{Shape::ScopeRectangle, Disc(skill.scope), Box(values), skill.scope};
    default:
      return std::nullopt;
  }
}

// Tells whether the knob's direction matters for the skill. For the others the knob stays hidden.
bool IsSteered(const SkillDB& skill) {
  const Mode mode = skill.AttackMode;
  return !skill.isNormalAttack() &&
         (mode == Mode::POINTSCOPE_NL || mode == Mode::POINTSCOPE_L || mode == Mode::DIRECTION_NL);
}

}  // namespace

COMPONENT(SkillRocker, Component, FIELDS(bg, icon, Threshold));

void SkillRocker::Init(const Ref<Actor>& caster, Vec3 buttonPosition, int fingerId, int skillId) {
  _actor = caster;
  _skillDb = SkillMgr::Inst().GetSkillDB(skillId);
  InQuick = true;
  ShowIcon(!Intelligence && IsSteered(*_skillDb));
  SetActive(!Intelligence);
  if (!Intelligence) ShowAt(buttonPosition, fingerId);
  // A replayed press needs the aim even without a projector, because AimAhead then draws nothing.
  if (!_skillDb->isNormalAttack() && (Intelligence || SkillScopeProjector::Instance)) AimAhead();
  ModeCheck(0);
}

void SkillRocker::ShowAt(Vec3 buttonPosition, int fingerId) {
  _fingerId = fingerId;
  initFingerPos = Utility::GetTouchPositionByFingerId(fingerId);
  SetPosition(buttonPosition.x, buttonPosition.y);
}

void SkillRocker::AimAhead() {
  const auto outline = OutlineOf(*_skillDb);
  if (outline && !Intelligence) {
    SkillScopeProjector::Instance->Init(outline->shape, _actor->GetPosition(), outline->size, outline->subSize);
  }
  // A range type without an outline has a reach of 0, which puts the aimed point on the caster.
  const Vec3 ahead = Forward() * (outline ? outline->reach : 0);
  Aim(ahead, ahead);
}

void SkillRocker::UnInit() {
  if (SkillScopeProjector::Instance) SkillScopeProjector::Instance->UnInit();
  SetActive(false);
  _skillDb = nullptr;
  _actor = nullptr;
}

void SkillRocker::SetPosition(float x, float y) {
  GetNode()->SetPosition({x, y, 0});
  // Comes after the world position, which would otherwise overwrite the lift.
  GetNode()->SetLocalZ(kLift);
}

void SkillRocker::ShowIcon(bool isShow) {
  icon->GetNode()->SetLocalPosition({0, 0, kLift});
  icon->SetActive(isShow);
  bg->SetActive(isShow);
}

void SkillRocker::Update() {
  const Ref<Camera> uiCamera = Camera::ForLayer(GetNode()->GetLayer());
  // UnInit clears the actor together with the skill, so this test also keeps ModeCheck from
  // running without a skill.
  if (!uiCamera || !_actor || Intelligence) return;

  const Vec2 finger = Utility::GetTouchPositionByFingerId(_fingerId);
  const Vec2 pull = ClampLength(Vec2(uiCamera->ScreenToWorldPoint({finger, 0}) - GetNode()->Position()), Threshold);
  // The knob must be placed before ModeCheck, since KnobDirection reads its local position. With a
  // Threshold of 50, a pull of 20 gives a ratio of 0.4.
  icon->GetNode()->SetLocalPosition({pull, kLift});
  ModeCheck(InverseLerp(0, Threshold, Length(pull)));
  if (const auto projector = SkillScopeProjector::Instance) {
    projector->Execute(_actor->GetPosition(), _actor->CurrentSelectedDirection, _actor->CurrentSelectedPoint);
  }
  // Tested last, so the finger takes over from the next frame on. Moving back does not undo it;
  // Init does.
  if (Distance(finger, initFingerPos) > FDT) InQuick = false;
}

void SkillRocker::ModeCheck(float ratio) {
  switch (_skillDb->AttackMode) {
    case Mode::SINGLE_L:
      return modeActor();
    case Mode::POINTSCOPE_NL:
    case Mode::POINTSCOPE_L:
      return modePoint(ratio);
    case Mode::DIRECTION_NL:
      return modeDirection();
    case Mode::SELFSCOPE_NL:
      return modeSelfScope();
    case Mode::SELF_NL:
      return modeSelf();
  }
}

void SkillRocker::modeActor() { GameHelper::SkillCommonCalculate(_actor, _skillDb, false); }

void SkillRocker::modePoint(float ratio) {
  if (InQuick) return GameHelper::SkillCommonCalculate(_actor, _skillDb, true);
  const Vec3 towards = KnobDirection() * _skillDb->scope;
  // The direction has the full length of the scope, while the point follows the knob. With a scope
  // of 10 and a ratio of 0.4 the point lies 4 from the caster. With the knob centred the direction
  // falls back to the facing and the point is the caster's own position.
  Aim(towards != kZero ? towards : Forward() * _skillDb->scope, towards * ratio);
  GameHelper::StopSeekAI(_actor);
}

void SkillRocker::modeDirection() {
  if (InQuick) return GameHelper::SkillCommonCalculate(_actor, _skillDb, true);
  if (_skillDb->isNormalAttack()) {
    GameHelper::SkillCommonCalculate(_actor, _skillDb, false);
  } else {
    const Vec3 knob = KnobDirection();
    // How far the knob is pulled makes no difference here: the aim has the full length of the
    // lane.
    const Vec3 towards = (knob != kZero ? knob : Forward()) * _skillDb->rangetypevalues[0];
    Aim(towards, towards);
  }
  GameHelper::StopSeekAI(_actor);
}

void SkillRocker::modeSelfScope() {
  if (InQuick) return GameHelper::SkillCommonCalculate(_actor, _skillDb, false);
  const float leap = _skillDb->movedis[0];
  // The knob plays no part: a leap goes along the caster's facing.
  if (_skillDb->rangetype == SkillRange::SelfCircle && leap > 0) Aim(Forward() * leap, Forward() * leap);
  GameHelper::StopSeekAI(_actor);
}

void SkillRocker::modeSelf() {
  InQuick = false;
  GameHelper::StopSeekAI(_actor);
}

Vec3 SkillRocker::KnobDirection() const {
  const Vec3 knob = icon->GetNode()->LocalPosition();
  const Quat view = SceneCameraMgr::Inst().camera()->GetNode()->Rotation();
  // Up on the screen becomes forward in the view, so a knob at (0, 50) turns into (0, 0, 50)
  // before the camera's rotation. Flattening then takes out the height that a tilted camera would
  // add.
  return Normalized(Flat(view * Vec3(knob.x, 0, knob.y)));
}

Vec3 SkillRocker::Forward() const { return Normalized(_actor->GetForwad()); }

// The direction keeps its length; SkillScopeProjector::Execute normalizes it for drawing.
void SkillRocker::Aim(Vec3 direction, Vec3 offset) {
  _actor->CurrentSelectedDirection = direction;
  _actor->CurrentSelectedPoint = _actor->GetPosition() + offset;
}

void SkillRocker::inScope() { ShowRange(true); }

void SkillRocker::outScope() { ShowRange(false); }

// Replaces the outline that AimAhead set up. The circle has the skill's scope as its radius.
void SkillRocker::ShowRange(bool within) {
  if (!SkillScopeProjector::Instance || _skillDb->isNormalAttack()) return;
  const Shape shape = within ? Shape::ScopeIn : Shape::ScopeOut;
  SkillScopeProjector::Instance->Init(shape, _actor->GetPosition(), Disc(_skillDb->scope), kOne);
}

}  // namespace kelm
