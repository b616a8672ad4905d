/*
 * Keeps the wanted clip name apart from the model, so that a request can come before the model
 * does. Both ChangeState forms end in onchange, which picks the clip or the default and starts it
 * by controller parameters or by name. SetAnimatorData reads the new model's clip names and then
 * puts the remembered request into effect.
 */
#include "world/actors/states/FSMdisplay.h"

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/states/FSMDefine.h"
#include "world/presentation/AnimatorScript.h"

namespace kelm {

void FSMdisplay::ChangeState(enumActorState state, enumActorState defaultState) {
  ChangeState(ActorStatic::getStateStr(state), ActorStatic::getStateStr(defaultState));
}

void FSMdisplay::ChangeState(std::string name, std::string defaultName) {
  if (!defaultName.empty()) m_def = std::move(defaultName);
  onchange(std::move(name), false);
}

void FSMdisplay::onchange(std::string name, bool restart) {
  m_now = std::move(name);
  if (!m_animator) return;
  if (!m_states.Contains(m_now)) {
    if (!m_states.Contains(m_def)) return;
    m_now = m_def;
  }
  // A repeated request is dropped only while the model is still blending to one of its clips.
  // After that, asking for the same name starts it again.
  if (!restart && m_use == m_now && isplaying()) return;
  // Where the parameters cannot reach the clip, it is played by name from its start.
  if (!SetParameters()) m_animator->Play(m_now, 0, 0.0f);
  m_use = m_now;
}

// False if the clip cannot be reached that way.
bool FSMdisplay::SetParameters() const {
  if (!m_animator->Controller()->IsOverride()) return false;
  const int variant = static_cast<int>(ActorStatic::getStateExtend(m_now, ""));
  const int state =
      static_cast<int>(variant > 0 ? ActorStatic::getStateExtend(m_now) : ActorStatic::getState(m_now, ""));
  // No state number belongs to this name, so the parameters are left untouched and the caller
  // plays by name.
  if (state <= 0) return false;
  m_animator->SetInteger(FSMDefine::AnimatorParaToState, state);
  m_animator->SetInteger(FSMDefine::AnimatorParaExtend, std::max(variant, 0));
  return true;
}

void FSMdisplay::SetAnimatorData(const Ref<Animator>& animator) {
  m_animator = animator;
  m_states.Clear();
  if (!animator || !enabled) return;
  if (!animator->Controller())
    return Log::Info("The animation loaded for {0} has no controller", animator->OwnNode().Name());
  if (AnimatorScript::GetStates(animator, m_states)) animator->SetFloat(FSMDefine::AnimatorParaSpeed, 1);
  // The restart flag matters here: m_use may still hold this name from the model before, which
  // says nothing about the new one.
  onchange(m_now, true);
  AnimatorScript::RenderNow(animator);
}

void FSMdisplay::ClearAnimator() {
  m_animator = nullptr;
  m_states.Clear();
}

void FSMdisplay::ReSet() {
  ClearAnimator();
  // The default goes back to idle as well, so a default given for the last model does not reach
  // the next. The enabled flag is left alone.
  m_now.clear();
  m_use.clear();
  m_def = kIdle;
}

bool FSMdisplay::isplaying() const { return m_animator && m_states.Contains(m_animator->TransitionName()); }

bool FSMdisplay::IsInTransition() const { return !m_animator || m_animator->IsInTransition(); }

float FSMdisplay::normalizedTime() const { return m_animator ? m_animator->CurrentState().normalizedTime : 0; }

}  // namespace kelm
