// Switches a model's animation by name, for what has no state machine: mounts, wings and props.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ref.h"
#include "world/actors/enumActorState.h"

namespace kelm {

class Animator;

class FSMdisplay : public Object {
 public:
  // The request waits for a model. One that lacks the clip plays the default, which stays as it was if none is given.
  void ChangeState(enumActorState state, enumActorState defaultState = enumActorState::None);
  void ChangeState(std::string name, std::string defaultName = {});

  void SetAnimatorData(const Ref<Animator>& animator);
  virtual void ClearAnimator();
  virtual void ReSet();

  // The name last put into effect, and the one last asked for.
  const std::string& GetState() const { return m_use; }
  const std::string& GetCurrentState() const { return m_now; }
  const Ref<Animator>& GetAnimator() const { return m_animator; }
  // Whether the model is blending to one of its clips.
  bool isplaying() const;
  // Also true with no model.
  bool IsInTransition() const;
  float normalizedTime() const;

  // When off, it only remembers the animator.
  bool enabled = true;

 private:
  static constexpr std::string_view kIdle = "idle";

  void onchange(std::string name, bool restart);
  bool SetParameters() const;

  std::string m_now;
  std::string m_use;
  std::string m_def{kIdle};
  Ref<Animator> m_animator;
  List<std::string> m_states;
};

}  // namespace kelm
