/*
 * Plays the layers of a controller and writes the blended result to the bones. Showing an animator
 * puts it on a list that a frame task walks: Advance moves the layer players on, and ApplyPose
 * writes the bones if the pose is stale. Play, CrossFade and SetLayerWeight only mark the pose
 * stale, while Evaluate advances and poses at once. Prepare builds the values and players on first
 * use, even before the node is created; Bind looks up the bones from creation on. The controller's
 * channels, m_bones and the poses share one index.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(Animator, Component, FIELDS(m_controller, speed, cullingMode));

// The animators that are shown. One that has been hidden or destroyed drops out at the next frame.
class RunningAnimators {
 public:
  static void Add(Animator& animator) {
    // The flag keeps an animator that is hidden and shown again within one frame from being
    // listed, and so advanced, twice.
    if (!std::exchange(animator.m_listed, true)) All().emplace_back(&animator);
  }

  static void AnimateFrame() {
    std::erase_if(All(), [](const Ref<Animator>& animator) {
      // Clearing the flag along with the entry lets Add list the animator again when it is next
      // shown.
      if (animator) animator->m_listed = animator->IsShown();
      return !animator || !animator->m_listed;
    });
    for (const Ref<Animator>& animator : All()) animator->AnimateFrame();
  }

 private:
  static std::vector<Ref<Animator>>& All() {
    static std::vector<Ref<Animator>> all;
    return all;
  }
};

namespace {

const FrameTask kAnimate(FramePhase::Animate, &RunningAnimators::AnimateFrame);

// Finding out whether a figure is in view costs as much as posing it, so a "yes" is trusted for a while.
constexpr int kFramesSeen = 30;

// Does not look into other animated models, such as the rider of a mount.
Node* FindBone(Node& node, std::string_view name) {
  for (const auto& child : node.RawChildren()) {
    if (child->Name() == name) return child.get();
    // This comes after the name check, so a node with its own animator can still be found as a
    // bone, but nothing below it can.
    if (child->GetComponent<Animator>()) continue;
    if (Node* found = FindBone(*child, name)) return found;
  }
  return nullptr;
}

void Write(Node& bone, BoneProperty property, Vec4 value) {
  switch (property) {
    case BoneProperty::Position:
      return bone.SetLocalPosition(value);
    case BoneProperty::Rotation:
      return bone.SetLocalRotation(UnpackRotation(value));
    case BoneProperty::Scale:
      return bone.SetLocalScale(value);
  }
}

}  // namespace

void Animator::OnCreated() {
  m_initialized = true;
  Bind();
}

void Animator::OnShown() {
  RunningAnimators::Add(*this);
  // Makes the next frame write the bones even if no layer moves.
  m_poseStale = true;
}

void Animator::OnHidden() {
  // An active node means that only the component was switched off, and then the players keep their
  // place.
  if (OwnNode().IsActiveInHierarchy() || !m_values.empty()) return;
  for (LayerPlayer& player : m_players) player.Restart();
}

void Animator::SetController(Ptr<AnimatorController> controller) {
  if (controller == m_controller) return;
  // Both lists must be emptied: Prepare builds only while there are no players, and it appends to
  // the values, whose positions belong to one controller's parameters.
  m_players.clear();
  m_values.clear();
  m_controller = std::move(controller);
  // Before creation there is nothing to bind yet; OnCreated does it later.
  if (m_initialized) Bind();
}

// A template or a copy sets the controller's field directly, and callers need not wait for the node to be active.
void Animator::Prepare() {
  if (!m_controller || !m_players.empty()) return;
  for (const auto& parameter : m_controller->Graph().parameters) m_values.push_back(parameter.value);
  for (const auto& layer : m_controller->Graph().layers) m_players.emplace_back(*m_controller, layer);
}

void Animator::Bind() {
  Prepare();
  m_bones.clear();
  m_layerChannels.clear();
  m_poseStale = true;
  if (!m_controller) return;
  m_renderers = OwnNode().GetComponentsInChildren<Renderer>(Inactive::Include);
  for (const auto& channel : m_controller->Channels()) {
    // A bone that is not found still takes up an entry, an empty one, so that the positions keep
    // matching the channels.
    m_bones.emplace_back(channel.bone == "." ? &OwnNode() : FindBone(OwnNode(), channel.bone));
  }
  for (const auto& layer : m_controller->Graph().layers) {
    // Without a mask the layer covers every bone found. With a mask bone that does not exist, it
    // covers none.
    const Ref<Node> top = layer.maskBone.empty() ? &OwnNode() : FindBone(OwnNode(), layer.maskBone);
    auto& channels = m_layerChannels.emplace_back();
    for (size_t i = 0; i < m_bones.size(); ++i) {
      if (top && m_bones[i] && m_bones[i]->IsWithin(top)) channels.push_back(i);
    }
  }
}

LayerPlayer* Animator::Player(int layer) {
  Prepare();
  return layer >= 0 && layer < std::ssize(m_players) ? &m_players[layer] : nullptr;
}

double Animator::ValueOf(std::string_view name) {
  Prepare();
  const auto parameter = m_controller ? m_controller->Graph().FindParameter(name) : std::nullopt;
  return parameter ? m_values[*parameter] : 0;
}

void Animator::SetValue(std::string_view name, double value) {
  Prepare();
  const auto parameter = m_controller ? m_controller->Graph().FindParameter(name) : std::nullopt;
  if (!parameter || !std::isfinite(value)) return;
  const bool changed = std::exchange(m_values[*parameter], value) != value;
  // Players hear of a write even when the value stays the same, and are told which case it is.
  for (LayerPlayer& player : m_players) player.NoteWrite(*parameter, changed);
}

void Animator::SetInteger(std::string_view name, int value) { SetValue(name, value); }

// Converting a double outside the range of int is undefined, so it is clamped first.
int Animator::GetInteger(std::string_view name) { return static_cast<int>(Clamp(ValueOf(name), INT32_MIN, INT32_MAX)); }

void Animator::SetFloat(std::string_view name, float value) { SetValue(name, value); }

float Animator::GetFloat(std::string_view name) { return static_cast<float>(ValueOf(name)); }

int Animator::LayerCount() const { return m_controller ? std::ssize(m_controller->Graph().layers) : 0; }

float Animator::GetLayerWeight(int layer) {
  const LayerPlayer* player = Player(layer);
  return player ? player->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  LayerPlayer* player = Player(layer);
  if (!player || layer == 0) return;
  player->weight = Clamp01(weight);
  m_poseStale = true;
}

bool Animator::HasState(std::string_view name, int layer) {
  const LayerPlayer* player = Player(layer);
  return player && player->FindState(HashOf(name));
}

void Animator::Play(std::string_view name, int layer, std::optional<float> normalizedTime) {
  Play(HashOf(name), layer, normalizedTime);
}

void Animator::Play(int nameHash, int layer, std::optional<float> normalizedTime) {
  LayerPlayer* player = Player(layer);
  const StateGraph::State* state = player ? player->FindState(nameHash) : nullptr;
  if (!state) return;
  // If the state is at 1.4 plays and no usable time is given, it stays at 1.4; a different state
  // starts at 0. An infinite or NaN time counts as not given.
  const double unchanged = state == player->State() ? player->NormalizedTime() : 0;
  player->Play(*state, normalizedTime && std::isfinite(*normalizedTime) ? *normalizedTime : unchanged, m_values);
  m_poseStale = true;
}

void Animator::CrossFade(std::string_view name, float seconds, int layer) {
  LayerPlayer* player = Player(layer);
  const StateGraph::State* state = player ? player->FindState(HashOf(name)) : nullptr;
  if (!state) return;
  player->CrossFade(*state, std::isfinite(seconds) ? seconds : 0, m_values);
  m_poseStale = true;
}

AnimatorState Animator::CurrentState(int layer) {
  const LayerPlayer* player = Player(layer);
  if (!player || !player->State()) return {};
  const StateGraph::State& state = *player->State();
  // The name is already that of the new state during a blend, so length and loop flag come from
  // its clip too.
  const AnimationClip& clip = *m_controller->ClipOf(state);
  return {state.name, state.nameHash, static_cast<float>(player->NormalizedTime()), clip.Length(), clip.Loops()};
}

bool Animator::IsInTransition(int layer) {
  const LayerPlayer* player = Player(layer);
  return player && player->IsBlending();
}

std::string Animator::TransitionName(int layer) { return IsInTransition(layer) ? CurrentState(layer).name : ""; }

void Animator::Evaluate(float seconds) {
  Prepare();
  Advance(seconds);
  // Before creation the bones are not known, so only the states move on.
  if (m_initialized && m_controller) ApplyPose();
}

void Animator::Advance(float seconds) {
  // An infinite or NaN product becomes a step of 0, or it would spoil the players' times.
  const float step = std::isfinite(seconds * speed) ? seconds * speed : 0;
  // The operator does not short-circuit, so each player advances even when the pose is already
  // stale.
  for (LayerPlayer& player : m_players) m_poseStale |= player.Advance(step, m_values);
}

void Animator::AnimateFrame() {
  if (!m_controller) return;
  Advance(Clock::DeltaTime());
  // Out of view the pose stays stale, and the bones catch up in the first frame that finds the
  // figure seen. Testing the flag first saves the visibility check when there is nothing to write.
  if (m_poseStale && (cullingMode == AnimatorCulling::AlwaysAnimate || IsSeen())) ApplyPose();
}

bool Animator::IsSeen() {
  // Without renderers nothing could report the figure as visible, so it counts as seen.
  if (m_renderers.IsEmpty() || Clock::FrameNumber() < m_seenUntilFrame) return true;
  const bool seen = m_renderers.Exists([](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); });
  // Seen in frame 100, it is trusted up to frame 129 and checked again in 130. A "no" is not kept,
  // so a figure coming into view is noticed at the next check.
  if (seen) m_seenUntilFrame = Clock::FrameNumber() + kFramesSeen;
  return seen;
}

void Animator::ApplyPose() {
  static AnimatorController::Pose pose;  // kept, so that a frame allocates nothing
  static AnimatorController::Pose overlay;
  const auto& channels = m_controller->Channels();
  // Needs at least one layer. Layer 0 lays the ground, and the later ones blend into what those
  // before them left, so their order matters.
  m_players.front().Sample(pose);
  for (size_t layer = 1; layer < m_players.size(); ++layer) {
    const LayerPlayer& player = m_players[layer];
    // A layer without weight or state has nothing to add and is not sampled.
    if (player.weight == 0 || !player.State()) continue;
    player.Sample(overlay);
    for (const size_t i : m_layerChannels[layer]) {
      pose[i] = BlendProperty(channels[i].property, pose[i], overlay[i], player.weight);
    }
  }
  for (size_t i = 0; i < channels.size(); ++i) {
    // A bone that was missing at binding or has been destroyed since is passed over.
    if (Node* bone = m_bones[i].Get()) Write(*bone, channels[i].property, pose[i]);
  }
  m_poseStale = false;
}

}  // namespace kelm
