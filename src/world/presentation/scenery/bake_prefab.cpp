/*
 * Creates a model from the prefab unless one is already set, and plays on its animator the action
 * that Act selects. Rebuild refills the lists of start times, layers and clips that the getters
 * read through Selected, so it needs the animator to be found first. From then on Update keeps the
 * model on the ground if asked, changes the action when Act moves on, and starts a looping clip
 * again.
 */
#include "world/presentation/scenery/bake_prefab.h"

#include "base/Checked.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"

namespace kelm {

using BakedAction = bake_prefab::Action;
RECORD(BakedAction, FIELDS(StartTime, State, Loop));
COMPONENT(bake_prefab, Component, FIELDS(prefab, Ground, layermask, Act, action), OPTIONAL(monster));

constexpr float kGroundReach = 50;

template <class T>
T bake_prefab::Selected(const List<T>& entries, T otherwise) const {
  // An Act past the end is held at the last action: 7.9 with three actions gives 2. A negative
  // index, or one the given list lacks, falls back to the first entry, and an empty list gives
  // `otherwise`.
  const int index = std::min(action.Count() - 1, TruncateToInt(Act));
  return entries.GetOr(entries.HasIndex(index) ? index : 0, std::move(otherwise));
}

std::string bake_prefab::State() const { return Selected(action, {}).State; }

bool bake_prefab::Loop() const { return Selected(action, {}).Loop; }

float bake_prefab::StartTime() const { return Selected(action, {}).StartTime; }

float bake_prefab::normalize_time() const { return Selected(normalize, 1.0f); }

int bake_prefab::stateLayer() const { return Selected(stateLayers, 0); }

Ptr<AnimationClip> bake_prefab::getclip() const { return Selected(allclips, {}); }

void bake_prefab::OnCreated() {
  if (!monster && prefab) {
    monster = prefab->Instantiate(GetNode());
    // Drops the template's own place and turn but keeps its scale.
    monster->SetLocal(kZero, kNoRotation, monster->LocalScale());
  }
  if (monster) ani = monster->GetComponent<Animator>();
  Rebuild();
}

void bake_prefab::Rebuild() {
  if (!ani || !ani->Controller()) return;
  MatchClips();
  if (!action.IsEmpty()) ani->Play(State(), stateLayer(), normalize_time());
}

void bake_prefab::MatchClips() {
  normalize.Clear();
  stateLayers.Clear();
  allclips.Clear();
  const auto clips = ani->Controller()->Clips();
  for (const Action& each : action) {
    const Ptr<AnimationClip> clip = clips.Find([&](const auto& one) { return one->Name() == each.State; });
    if (!clip) continue;
    int layer = 0;
    while (layer < ani->LayerCount() && !ani->HasState(each.State, layer)) ++layer;
    if (layer < ani->LayerCount()) stateLayers.Add(layer);
    // Play wants a fraction of the clip, so a start of 1 second in a clip of 4 gives 0.25. A clip
    // without length would divide by zero.
    normalize.Add(clip->Length() > 0 ? each.StartTime / clip->Length() : 0);
    allclips.Add(clip);
  }
}

void bake_prefab::OnShown() {
  // Forgetting the action makes the next Update play it afresh from its start time.
  current_act.reset();
  // The renderers stay off for a frame, so the model is not seen before it is posed.
  SetDrawn(false);
  StartRoutine(ShowWhenPosed());
}

Routine bake_prefab::ShowWhenPosed() {
  co_await WaitFrame();
  SetDrawn(true);
}

void bake_prefab::SetDrawn(bool drawn) const {
  for (const Ref<Renderer>& renderer : GetNode()->GetComponentsInChildren<Renderer>()) renderer->SetEnabled(drawn);
}

void bake_prefab::Update() {
  if (Ground && monster) StandOnGround();
  if (!ani || action.IsEmpty()) return;
  if (current_act != FloorToInt(Act)) {
    current_act = FloorToInt(Act);
    return ani->Play(State(), stateLayer(), normalize_time());
  }
  const AnimatorState playing = ani->CurrentState(stateLayer());
  if (!playing.IsName(State())) ani->Play(State(), stateLayer());
  // A normalized time above 1 means the clip has run through. It starts again from its beginning,
  // not from StartTime.
  if (Loop() && playing.normalizedTime > 1) ani->Play(State(), stateLayer(), 0.0f);
}

void bake_prefab::StandOnGround() const {
  // Starts 50 above the node and reaches 100, so it finds ground up to 50 below. Without a hit the
  // model stays where it is.
  const auto hit = Physics::Raycast({GetNode()->Position() + kUp * kGroundReach, kDown}, 2 * kGroundReach, layermask);
  if (!hit) return;
  monster->SetPosition(hit->point);
  monster->LookAt(hit->point + Flat(GetNode()->Forward()));
}

}  // namespace kelm
