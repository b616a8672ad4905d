// What the game asks of a model's animator. As a component it lives only while it waits for one to be ready.
#pragma once

#include "base/Dict.h"
#include "engine/scene/Component.h"
#include "world/actors/enumActorState.h"

namespace kelm {

class AnimationClip;
class Animator;
enum class AnimatorCulling;

class AnimatorScript : public Component {
 public:
  // Calls back as soon as the model's animator can be driven: at once, as a rule. A later wait replaces an earlier.
  static void initCheck(const Ref<Node>& model, Delegate<void()> ready);
  static void ResetAnimatorCullMode(const Ref<Node>& model);
  // Makes it animate even when unseen, and poses it now.
  static Ref<Animator> RenderNow(const Ref<Node>& model);
  static void RenderNow(const Ref<Animator>& animator);
  // Puts the model into the first pose of "idle".
  static void ResetAnimator(const Ref<Node>& model);

  // False if the animator has no clip for the state.
  static bool Play(const Ref<Animator>& animator, enumActorState state, std::string_view paramName);
  // The names of the clips that it has, and their lengths. True for an override controller.
  static bool GetStates(const Ref<Animator>& animator, List<std::string>& names,
                        Dict<std::string, float>* lengths = nullptr);
  static Ptr<AnimationClip> GetState(const Ref<Animator>& animator, std::string_view name);
  static bool HasStates(const Ref<Animator>& animator, std::string_view name);

 private:
  void FixedStep() override;

  Ref<Animator> _animator;
  AnimatorCulling _oldCullMode{};
  Delegate<void()> _cb;
};

}  // namespace kelm
