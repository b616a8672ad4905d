/*
 * Runs one visual effect from Create to its end. Update counts the remaining seconds down, keeps
 * the effect above a followed actor and watches the links to actors. Nothing here removes the
 * effect: a lost link only sets the duration to 0 through ResetParam, and EffectMgr, which reads
 * the duration after each Update, takes the effect back. The model may arrive before or after
 * SetUser, so both SetUser and OnLoadComplete apply the trail setting.
 */
#include "world/presentation/Effect.h"

#include "base/Format.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Clock.h"
#include "features/settings/SettingData.h"
#include "world/actors/Actor.h"
#include "world/actors/states/FSMdisplay.h"
#include "world/presentation/Stage.h"
#include "world/presentation/effects/EffectControl.h"
#include "world/presentation/effects/WeaponTrail.h"

namespace kelm {

Effect::Effect() {
  // With `fsmcheck` off, GOloader reports the model at once instead of waiting for its animator.
  fsm->enabled = false;
  fsmcheck = false;
  // Copied once, so a later change of `unloadDestroy` reaches only effects built after it.
  unloadDestroyRes = unloadDestroy;
}

void Effect::Init() { Stage::inst()->AddChild(this); }

std::string Effect::name() const { return m_name.empty() ? Format("effect_{0}", instanceID()) : m_name; }

void Effect::Create(const std::string& path, float duration, const Ref<SpriteL>& parent) {
  m_duration = duration;
  set_visible(true);
  (parent ? *parent : *Stage::inst()).AddChild(this);
  SetPath(path);
}

void Effect::SetPosition(Vec3 position) { set_pos(position); }

void Effect::SetScale(Vec3 scale) { set_scale(scale); }

void Effect::SetRotation(Quat rotation) { set_rotation(rotation); }

void Effect::LookDirection(Quat rotation) { SetRotation(rotation); }

void Effect::LookDirection(Vec3 direction) { SetRotation(LookRotation(direction)); }

void Effect::LookPoint(Vec3 point) {
  // A point at the effect's own place gives no direction, so the rotation is kept.
  if (!Approximately(point, m_pos)) LookDirection(point - m_pos);
}

void Effect::SetFollowTarget(const Ref<Actor>& actor, float relH) {
  _followActor = actor;
  _relH = relH;
}

void Effect::SetLiveLinkActor(const Ref<Actor>& actor) {
  LivingLink = true;
  LiveLinkActor = actor;
}

void Effect::SetBreakLinkActor(const Ref<Actor>& actor) {
  BreakLink = true;
  BreakLinkActor = actor;
}

void Effect::SetUser(const Ref<Actor>& actor) {
  // An effect without an actor counts as the main player's, and so keeps its trails at any
  // `effectDetail`.
  user = {.isMainPlayer = !actor || actor->IsMain(), .needExec = true};
  _onEffectShowLevel();
}

void Effect::ResetParam() {
  m_duration = 0;
  SetFollowTarget(nullptr);
  LivingLink = false;
  LiveLinkActor = nullptr;
  BreakLink = false;
  BreakLinkActor = nullptr;
}

bool Effect::Update() {
  m_duration -= Clock::DeltaTime();
  if (_followActor) Follow();
  // ResetParam leaves a duration of 0, which is below kShortestLife, so EffectMgr::Update removes
  // the effect in the same pass.
  if (HasLostLink()) ResetParam();
  return true;
}

void Effect::Follow() {
  set_pos(_followActor->pos() + kUp * _relH);
  // The position has been taken once more by now, so the effect stays where the actor died.
  if (_followActor->IsDead()) _followActor = nullptr;
}

bool Effect::HasLostLink() const {
  // A handle is empty both when its actor has gone and when no link was ever set. LivingLink and
  // BreakLink tell the two apart.
  const auto isGone = [](const Ref<Actor>& actor) { return !actor || actor->IsDead(); };
  if (LivingLink && isGone(LiveLinkActor)) return true;
  return BreakLink && (isGone(BreakLinkActor) || BreakLinkActor->BreakSkill);
}

void Effect::ReSet() {
  ResetParam();
  // Or the next life would apply the last user's trail setting as soon as its model loads.
  user = {};
  GameSprite::ReSet();
}

void Effect::Destroy() {
  ResetParam();
  GameSprite::Destroy();
}

bool Effect::OnLoadComplete(const Ref<Node>& model) {
  if (!GameSprite::OnLoadComplete(model)) return false;
  // Or a reused model would streak in from where it was last.
  for (const Ref<TrailRenderer>& trail : model->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
  _onEffectShowLevel();
  return true;
}

void Effect::_onRemove() { ReSet(); }

void Effect::_onEffectShowLevel() {
  // Needs both a model and a user. Whichever of the two comes last gets past this line.
  if (!loadGameObject() || !user.needExec) return;
  // With `effectDetail` at 0, another actor's effect gives false and the main player's gives true.
  // From 1 upwards both give true.
  const bool open = user.isMainPlayer || SettingData::Inst().effectDetail > 0;
  for (const Ref<TrailRenderer>& trail : loadGameObject()->GetComponentsInChildren<TrailRenderer>(Inactive::Include)) {
    if (trail->GetNode()->ChildCount() == 0) EffectControl::setOpen<WeaponTrail>(trail->GetNode(), open);
  }
}

}  // namespace kelm
