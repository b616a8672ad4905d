// Plays one layer of a controller for one animator: which state it is in, how far, and what it is blending from.
#pragma once

#include <optional>
#include <span>

#include "engine/animation/AnimatorController.h"

namespace kelm {

class LayerPlayer {
 public:
  using Pose = AnimatorController::Pose;
  using Values = std::span<const double>;  // of the controller's parameters

  // The controller must outlive the player.
  LayerPlayer(const AnimatorController& controller, const StateGraph::Layer& layer);

  const StateGraph::Layer& Layer() const { return *m_layer; }
  // During a blend this is already the state blended to. Null while the layer plays nothing.
  const StateGraph::State* State() const { return m_state; }
  double NormalizedTime() const { return m_normalizedTime; }
  bool IsBlending() const { return m_blendLeft > 0; }
  const StateGraph::State* FindState(int nameHash) const;

  void Restart();
  void NoteWrite(size_t parameter, bool changed);
  void Play(const StateGraph::State& state, double normalizedTime, Values values);
  // Blends from the pose shown now to the state's start over that many seconds, whatever the graph's own blend time.
  void CrossFade(const StateGraph::State& state, float seconds, Values values);
  // Says whether the pose may have changed.
  bool Advance(float seconds, Values values);
  void Sample(Pose& pose) const;

  float weight;

 private:
  // What has happened to the layer's parameters since it last looked at them.
  enum class News { None, Written, Changed };

  const StateGraph::State* StateAt(std::optional<size_t> index) const;
  const StateGraph::State* Choose(Values values) const;
  void FollowParameters(Values values);
  void BlendTo(const StateGraph::State& state, float seconds);
  bool HasEnded() const;

  const AnimatorController* m_controller;
  const StateGraph::Layer* m_layer;
  const StateGraph::State* m_state = nullptr;
  double m_normalizedTime = 0;
  float m_blendLeft = 0;
  float m_blendSeconds = 0;
  Pose m_blendStart;  // A blend starts from a still pose, so it can be interrupted any number of times.
  News m_news = News::None;
};

}  // namespace kelm
