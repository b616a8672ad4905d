/*
 * Pairs a state graph with the clips its states play and turns a state and a time into a pose.
 * Parse and OfClips choose graph and clips, and the constructors fill one slot for each clip name
 * through AddSlot, which also builds the shared table of channels. Sample writes a clip's tracks
 * into the pose through the channel indexes in its slot. Slots keep the order of the clip names,
 * because a state refers to its clip by index.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/model/Model.h"
#include "engine/scene/XmlElement.h"

namespace kelm {
namespace {

using ClipList = AnimatorController::ClipList;

constexpr float kEmptyClipSeconds = 1;

Ptr<AnimationClip> FindClip(const ClipList& clips, const std::string& name) {
  return clips.Find([&](const Ptr<AnimationClip>& clip) { return clip->Name() == name; });
}

template <class T>
Ptr<T> RequireAsset(const XmlElement& element, std::string_view attribute) {
  const auto path = element.Get<std::string>(attribute);
  const auto asset = As<T>(Assets::Find(path));
  if (!asset) element.Fail("{}: there is no usable \"{}\"", attribute, path);
  return asset;
}

ClipList ReadClips(const XmlElement& root) {
  ClipList clips;
  for (const XmlElement& element : root.Children()) {
    if (element.Name() == "clip") clips.Add(AnimationClip::Read(element));
  }
  if (root.Has("clips")) clips.AddAll(RequireAsset<Model>(root, "clips")->Clips());
  return clips;
}

Ptr<Asset> DecodeController(const AssetFile& file) {
  return AnimatorController::Parse(std::string(file.contents), file.path);
}

const AssetDecoder kDecoder(".controller", &DecodeController);

}  // namespace

AnimatorController::AnimatorController(std::shared_ptr<const StateGraph> graph, const ClipList& clips)
    : m_graph(std::move(graph)) {
  // A name without a clip still takes a slot, an empty one, so that later slots keep their
  // indexes.
  for (const std::string& name : m_graph->clipNames) AddSlot(FindClip(clips, name));
}

AnimatorController::AnimatorController(const AnimatorController& base, const ClipList& replacements)
    : m_graph(base.m_graph), m_isOverride(true) {
  for (const Slot& original : base.m_slots) {
    // With slots Idle, none and Run, and a replacement for Run, the slots become Idle, none and
    // the new Run, and the pairs are (Idle, empty) and (Run, new Run).
    const auto replacement = original.clip ? FindClip(replacements, original.clip->Name()) : nullptr;
    if (original.clip) m_overrides.Add({original.clip, replacement});
    AddSlot(replacement ? replacement : original.clip);
  }
}

Ptr<AnimatorController> AnimatorController::Parse(std::string xml, std::string fileName) {
  const auto root = XmlElement::Parse(std::move(xml), std::move(fileName));
  root.AllowOnly("base like clips");
  ClipList clips = ReadClips(root);
  if (root.Name() == "override") return New<AnimatorController>(*RequireAsset<AnimatorController>(root, "base"), clips);
  if (root.Has("like")) return New<AnimatorController>(RequireAsset<AnimatorController>(root, "like")->m_graph, clips);

  const auto graph = std::make_shared<StateGraph>(StateGraph::Read(root));
  if (graph->layers.empty()) return OfClips(clips);
  // Taken before the loop, which itself adds to clips. A graph given some clips must have one for
  // every name, while "like" above leaves the missing ones empty.
  const bool isBase = clips.IsEmpty();
  for (const std::string& name : graph->clipNames) {
    if (isBase) clips.Add(New<AnimationClip>(name, kEmptyClipSeconds, false));
    if (!FindClip(clips, name)) root.Fail("there is no clip \"{}\"", name);
  }
  return New<AnimatorController>(graph, clips);
}

Ptr<AnimatorController> AnimatorController::OfClips(const ClipList& clips) {
  std::vector<std::string> names;
  for (const auto& clip : clips) names.push_back(clip->Name());
  return New<AnimatorController>(std::make_shared<StateGraph>(StateGraph::OfClips(std::move(names))), clips);
}

void AnimatorController::AddSlot(Ptr<AnimationClip> clip) {
  Slot& slot = m_slots.emplace_back(std::move(clip));
  if (!slot.clip) return;
  for (const Track& track : slot.clip->Tracks()) {
    const auto found = std::ranges::find_if(m_channels, [&](const Channel& channel) {
      return channel.property == track.property && channel.bone == track.bone;
    });
    // Must come before the emplace_back, which can invalidate the iterator. For a new channel the
    // distance is the old size, which becomes its index: with 3 channels, 3. The first track to
    // name a channel sets its rest value.
    slot.channels.push_back(found - m_channels.begin());
    if (found == m_channels.end()) m_channels.emplace_back(track.bone, track.property, track.rest);
  }
}

ClipList AnimatorController::Clips() const {
  ClipList clips;
  for (const Slot& slot : m_slots) {
    if (slot.clip) clips.Add(slot.clip);
  }
  return clips;
}

void AnimatorController::RestPose(Pose& pose) const {
  pose.resize(m_channels.size());
  std::ranges::transform(m_channels, pose.begin(), &Channel::rest);
}

void AnimatorController::Sample(const StateGraph::State& state, double normalizedTime, Pose& pose) const {
  // Channels that this clip has no track for keep their rest value. The state must be one that has
  // a clip, as ClipOf tells.
  RestPose(pose);
  const Slot& slot = m_slots[state.clip];
  const float time = slot.clip->TimeAt(normalizedTime);
  const auto& tracks = slot.clip->Tracks();
  for (size_t i = 0; i < tracks.size(); ++i) pose[slot.channels[i]] = tracks[i].Sample(time);
}

}  // namespace kelm
