/*
 * Drives a model's animator by the clips it really has, whether its controller is a plain or an
 * override one. OwnClips turns both kinds into the same list of pairs, on which GetStates,
 * GetState, HasStates and Play are built. initCheck is for an animator that is not ready yet: it
 * puts this component on the model, and FixedStep polls until it can restore the culling mode,
 * remove the component and call back.
 */
#include "world/presentation/AnimatorScript.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"

namespace kelm {
namespace {

Ref<Animator> AnimatorOf(const Ref<Node>& model) { return model ? model->GetComponent<Animator>() : nullptr; }

bool IsOverridden(const Ref<Animator>& animator) {
  return animator && animator->Controller() && animator->Controller()->IsOverride();
}

// The clips that a model really has, each with the one that the states know it by.
List<AnimatorController::ClipPair> OwnClips(const Ref<Animator>& animator) {
  if (!animator || !animator->Controller()) return {};
  if (IsOverridden(animator)) {
    // A slot that is empty or replaced by its own original does not count as a clip of this model.
    return animator->Controller()->Overrides().Where(
        [](const AnimatorController::ClipPair& pair) { return pair.replacement && pair.replacement != pair.original; });
  }
  List<AnimatorController::ClipPair> clips;
  for (const Ptr<AnimationClip>& clip : animator->Controller()->Clips()) {
    // The clip stands for both halves, so callers need not know which kind of controller they
    // have.
    if (clip) clips.Add({clip, clip});
  }
  return clips;
}

}  // namespace

void AnimatorScript::initCheck(const Ref<Node>& model, Delegate<void()> ready) {
  const Ref<Animator> animator = AnimatorOf(model);
  // Also calls back at once when there is no animator or controller, or the model is inactive.
  // `ready` must therefore not assume that the animator can be driven.
  if (!animator || animator->IsInitialized() || !animator->Controller() || !model->IsActiveSelf()) return ready();

  const Ref<AnimatorScript> waiter = model->GetOrAddComponent<AnimatorScript>();
  // A second wait on the same animator finds the mode already forced to AlwaysAnimate. Saving that
  // would lose the mode to restore.
  if (waiter->_animator != animator) waiter->_oldCullMode = animator->cullingMode;
  waiter->_animator = animator;
  waiter->_cb = std::move(ready);
  animator->cullingMode = AnimatorCulling::AlwaysAnimate;
  animator->SetEnabled(true);
}

void AnimatorScript::FixedStep() {
  if (!_animator || !_animator->IsInitialized()) return;
  _animator->cullingMode = _oldCullMode;
  // Gone before the call, which may throw or start another wait.
  DestroyComponent();
  _cb();
}

void AnimatorScript::ResetAnimatorCullMode(const Ref<Node>& model) {
  if (const Ref<Animator> animator = AnimatorOf(model)) animator->cullingMode = AnimatorCulling::CullUpdateTransforms;
}

Ref<Animator> AnimatorScript::RenderNow(const Ref<Node>& model) {
  const Ref<Animator> animator = AnimatorOf(model);
  RenderNow(animator);
  return animator;
}

void AnimatorScript::RenderNow(const Ref<Animator>& animator) {
  if (!animator) return;
  animator->SetEnabled(true);
  // Stays in force after the call. ResetAnimatorCullMode ends it, with a fixed mode and not the
  // earlier one.
  animator->cullingMode = AnimatorCulling::AlwaysAnimate;
  animator->Evaluate(0);
}

void AnimatorScript::ResetAnimator(const Ref<Node>& model) {
  constexpr float kInstant = 0.001f;
  const Ref<Animator> animator = AnimatorOf(model);
  if (!animator) return;
  animator->speed = 1;
  animator->Play("idle", 0, 0);
  animator->Evaluate(kInstant);
}

bool AnimatorScript::Play(const Ref<Animator>& animator, enumActorState state, std::string_view paramName) {
  // Clips are matched exactly against the state's text in lower case, so one whose name has
  // capitals is not found.
  const std::string name = ToLower(ToText(state));
  if (!HasStates(animator, name)) return false;
  if (IsOverridden(animator)) {
    // An override controller is steered through its integer parameter. A plain one is told the
    // state by name, and `paramName` goes unused.
    animator->SetInteger(paramName, static_cast<int>(state));
  } else {
    animator->Play(name);
  }
  // A step of no time, to apply the change now and not at the next frame.
  animator->Evaluate(0);
  return true;
}

bool AnimatorScript::GetStates(const Ref<Animator>& animator, List<std::string>& names,
                               Dict<std::string, float>* lengths) {
  names.Clear();
  if (lengths) lengths->Clear();
  for (const AnimatorController::ClipPair& pair : OwnClips(animator)) {
    const std::string& name = pair.original->Name();
    // Several pairs may share a name; the first one counts.
    if (names.Contains(name)) continue;
    names.Add(name);
    if (lengths) lengths->Set(name, pair.original->Length());
  }
  return IsOverridden(animator);
}

Ptr<AnimationClip> AnimatorScript::GetState(const Ref<Animator>& animator, std::string_view name) {
  const auto isNamed = [&](const AnimatorController::ClipPair& pair) { return pair.original->Name() == name; };
  // The clip that is really played: the replacement, found by the original's name. When nothing
  // matches it is null, which HasStates turns into false.
  return OwnClips(animator).Find(isNamed).replacement;
}

bool AnimatorScript::HasStates(const Ref<Animator>& animator, std::string_view name) {
  return static_cast<bool>(GetState(animator, name));
}

}  // namespace kelm
