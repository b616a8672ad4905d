// Stands a model under its node and holds it in one of several actions, for scenes that are laid out by hand.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace kelm {

class AnimationClip;
class Animator;
class Template;

class bake_prefab : public Component {
 public:
  struct Action {
    float StartTime = 0;  // Seconds into the clip.
    std::string State;    // Also the name of its clip.
    bool Loop = false;
  };

  // Of the selected action.
  std::string State() const;
  bool Loop() const;
  float StartTime() const;
  float normalize_time() const;
  int stateLayer() const;
  Ptr<AnimationClip> getclip() const;

  // For authors, after the actions were edited.
  void Rebuild();

  Ptr<Template> prefab;
  bool Ground = false;
  uint32_t layermask = Layer::Mask(Layer::kGround);
  float Act = 0;  // Its whole part selects the action.
  List<Action> action;
  Ref<Node> monster;

 private:
  void OnCreated() override;
  void OnShown() override;
  void Update() override;

  template <class T>
  T Selected(const List<T>& entries, T otherwise) const;
  void MatchClips();
  void StandOnGround() const;
  void SetDrawn(bool drawn) const;
  Routine ShowWhenPosed();

  // An entry for each action that has a clip.
  List<float> normalize;
  List<int> stateLayers;
  List<Ptr<AnimationClip>> allclips;
  Ref<Animator> ani;
  std::optional<int> current_act;
};

}  // namespace kelm
