// Runs a controller and poses the bones below its node, once a frame while it is shown. Needs no screen.
//
// Unknown states, parameters and layers are ignored, for they may come from a server. Switching the animator off
// freezes the pose. A controller without parameters starts over when its node is shown again.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/LayerPlayer.h"
#include "engine/scene/Component.h"

namespace kelm {

class Renderer;

enum class AnimatorCulling {
  AlwaysAnimate = 0,
  CullUpdateTransforms = 1,  // out of every camera's view the states go on, but the bones are left alone
};

// What a layer plays. During a blend it is already the state blended to.
struct AnimatorState {
  std::string name;  // empty if the layer plays nothing
  int nameHash = 0;
  float normalizedTime = 0;  // plays so far: never clamped or wrapped
  float length = 0;
  bool loops = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class Animator : public Component {
 public:
  static int HashOf(std::string_view stateName) { return StateGraph::HashOf(stateName); }

  const Ptr<AnimatorController>& Controller() const { return m_controller; }
  // Starts over, with the new controller's parameters.
  void SetController(Ptr<AnimatorController> controller);
  // Whether it has found its bones, which it does when its node is first active.
  bool IsInitialized() const { return m_initialized; }

  // States follow the parameters at the next evaluation, not at each write.
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);

  int LayerCount() const;
  float GetLayerWeight(int layer);
  // Layer 0 always has full weight.
  void SetLayerWeight(int layer, float weight);

  bool HasState(std::string_view name, int layer = 0);
  // Cuts to the state. With no time given, a state that is playing already goes on undisturbed.
  void Play(std::string_view name, int layer = 0, std::optional<float> normalizedTime = {});
  void Play(int nameHash, int layer = 0, std::optional<float> normalizedTime = {});
  // Blends from the pose shown now into the state, from its start, over that many seconds. During the blend the layer
  // is in transition and its current state is already the new one.
  void CrossFade(std::string_view name, float seconds, int layer = 0);
  AnimatorState CurrentState(int layer = 0);
  bool IsInTransition(int layer = 0);
  // A transition is named after the state that it leads to. Empty if there is none.
  std::string TransitionName(int layer = 0);

  // Advances by that much and poses the bones now. 0 only poses.
  void Evaluate(float seconds);

  float speed = 1;
  AnimatorCulling cullingMode = AnimatorCulling::AlwaysAnimate;

 private:
  friend class RunningAnimators;

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void Prepare();
  LayerPlayer* Player(int layer);
  double ValueOf(std::string_view name);
  void SetValue(std::string_view name, double value);
  void Bind();
  void Advance(float seconds);
  void AnimateFrame();
  bool IsSeen();
  void ApplyPose();

  Ptr<AnimatorController> m_controller;
  std::vector<double> m_values;
  std::vector<LayerPlayer> m_players;
  // The node of each channel, found once: bones may be moved to other parents in mid-play.
  std::vector<Ref<Node>> m_bones;
  std::vector<std::vector<size_t>> m_layerChannels;  // those within each layer's mask
  List<Ref<Renderer>> m_renderers;
  bool m_initialized = false;
  bool m_listed = false;
  bool m_poseStale = true;
  int m_seenUntilFrame = 0;
};

}  // namespace kelm
