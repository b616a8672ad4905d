// A state graph together with the clips that its states play. Read from ".controller" files:
//
//   <controller clips="Animation/Human"> ... </controller>         a graph (see StateGraph.h) with a model's clips,
//                                                                  or with <clip> elements (see AnimationClip.h)
//   <controller clips="Animation/Human"/>                          a state for each clip
//   <controller like="Animation/Actor" clips="Animation/Human"/>   the states of another that there are clips for
//   <override base="Animation/Actor" clips="Animation/Human"/>     all states of another, its clips replaced by name
//
// A graph with no clips at all gets empty ones, a second long, for overrides to replace.
#pragma once

#include <memory>
#include <vector>

#include "base/List.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateGraph.h"

namespace kelm {

class AnimatorController : public Asset {
 public:
  using ClipList = List<Ptr<AnimationClip>>;

  struct ClipPair {
    Ptr<AnimationClip> original;
    Ptr<AnimationClip> replacement;  // empty where the original plays
  };

  // One property of one bone that some clip moves. A pose is a value for each channel.
  struct Channel {
    std::string bone;
    BoneProperty property;
    Vec4 rest;
  };
  using Pose = std::vector<Vec4>;

  AnimatorController(std::shared_ptr<const StateGraph> graph, const ClipList& clips);
  // An override controller.
  AnimatorController(const AnimatorController& base, const ClipList& replacements);

  static Ptr<AnimatorController> Parse(std::string xml, std::string fileName);
  static Ptr<AnimatorController> OfClips(const ClipList& clips);

  // The clips that play, in the order of their states.
  ClipList Clips() const;
  bool IsOverride() const { return m_isOverride; }
  // One for each clip of the base controller; none unless this is an override.
  const List<ClipPair>& Overrides() const { return m_overrides; }

  // For the animator.
  const StateGraph& Graph() const { return *m_graph; }
  const std::vector<Channel>& Channels() const { return m_channels; }
  // Null for a state that this controller has no clip for, and so lacks.
  const AnimationClip* ClipOf(const StateGraph::State& state) const { return m_slots[state.clip].clip.Get(); }
  void RestPose(Pose& pose) const;
  void Sample(const StateGraph::State& state, double normalizedTime, Pose& pose) const;

 private:
  struct Slot {
    Ptr<AnimationClip> clip;
    std::vector<size_t> channels;  // of each track
  };

  void AddSlot(Ptr<AnimationClip> clip);

  std::shared_ptr<const StateGraph> m_graph;
  std::vector<Slot> m_slots;  // one for each of the graph's clip names
  std::vector<Channel> m_channels;
  List<ClipPair> m_overrides;
  bool m_isOverride = false;
};

}  // namespace kelm
