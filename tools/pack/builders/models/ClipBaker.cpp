/*
 * Reads poses and clips from a rig description and samples the clips into tracks of evenly spaced
 * keys. The constructor takes the elements in order, so a pose or clip can refer only to those
 * above it; ReadSketch resolves names, inheritance and mirroring into rising keys. Bake then draws
 * curves through the keys, evaluates them frame by frame and shifts the root to keep the feet
 * down. A slot of a pose is the index of a bone, with two more after the last bone for the offset
 * and the planting.
 */
#include "tools/pack/builders/models/ClipBaker.h"

#include <algorithm>
#include <cmath>

#include "base/Curve.h"
#include "base/Text.h"
#include "engine/scene/XmlElement.h"

namespace kelm {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr float kLongestClip = 600;
// Swapping left and right keeps a turn about x and reverses those about y and z; an offset changes
// only in x.
const Vec3 kMirrorTurn{1, -1, -1};
const Vec3 kMirrorMove{-1, 1, 1};

// The slope at a key with which the curve flows through it, yet never swings beyond its neighbours.
float FlowingSlope(const Curve::Key& before, const Curve::Key& key, const Curve::Key& after) {
  const float in = (key.value - before.value) / (key.time - before.time);
  const float out = (after.value - key.value) / (after.time - key.time);
  // The harmonic mean stays near the gentler side: slopes of 1 and 3 give 1.5. At a peak, a dip or
  // a level stretch the product is not positive, and the curve goes flat there.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

Curve FlowThrough(std::vector<Curve::Key> keys, bool loops) {
  if (loops) {
    const auto oneRound = keys;
    // Keys at 0 and 0.5 become -0.5, 0, 0.5, 1 and 1.5, so those inside the clip have neighbours
    // on both sides and the end flows into the start.
    for (const auto& key : oneRound) keys.push_back({key.time + 1, key.value});
    keys.insert(keys.begin(), {oneRound.back().time - 1, oneRound.back().value});
  }
  Curve curve;
  for (size_t i = 0; i < keys.size(); ++i) {
    const float slope = i > 0 && i + 1 < keys.size() ? FlowingSlope(keys[i - 1], keys[i], keys[i + 1]) : 0;
    curve.AddKey({keys[i].time, keys[i].value, slope, slope});
  }
  return curve;
}

void DropNeedlessKeys(Track& track) {
  const auto isFirstValue = [&](const Track::Key& key) { return key.value == track.keys.front().value; };
  if (std::ranges::all_of(track.keys, isFirstValue)) track.keys.resize(1);
}

}  // namespace

ClipBaker::ClipBaker(const XmlElement& description) : m_rig(description) {
  for (const XmlElement& element : description.Children()) {
    if (element.Name() == "pose") {
      m_poses[element.Get<std::string>("name")] = ReadPose(element, {});
    } else if (element.Name() == "clip") {
      m_sketches.push_back(ReadSketch(element));
    } else if (element.Name() != "bone") {
      element.Fail("<{}> does not belong in <rig>", element.Name());
    }
  }
}

void ClipBaker::LayNamedPoses(const XmlElement& element, Pose& pose) const {
  for (const std::string& name : Split(element.Get("pose", std::string()), ' ', EmptyPieces::Drop)) {
    if (!m_poses.contains(name)) element.Fail("there is no pose \"{}\"", name);
    // Later names win slot by slot; slots they do not set keep the value of an earlier pose.
    for (const auto& [slot, value] : m_poses.at(name)) pose[slot] = value;
  }
}

// A pose named by the element replaces `pose`; its other attributes then change single bones.
ClipBaker::Pose ClipBaker::ReadPose(const XmlElement& element, Pose pose) const {
  if (element.Has("pose")) pose.clear();
  LayNamedPoses(element, pose);
  for (const std::string& name : element.AttributeNames()) {
    if (name == "name" || name == "at" || name == "pose") continue;
    if (name == "move") {
      pose[MoveSlot()] = element.Get<Vec3>(name);
    } else if (name == "plant") {
      // Fills three numbers to fit the map, though BakeClip reads only y.
      pose[PlantSlot()] = Vec3(element.Get<float>(name));
    } else if (const auto bone = m_rig.Find(name)) {
      pose[*bone] = element.Get<Vec3>(name);
    } else if (const auto right = m_rig.Find(name + "R"), left = m_rig.Find(name + "L"); right && left) {
      // Without a bone of that very name, "arm" sets armR and armL alike. Equal angles give a
      // symmetrical pose because BakeClip mirrors the left ones.
      pose[*right] = pose[*left] = element.Get<Vec3>(name);
    } else {
      element.Fail("there is no bone \"{}\"", name);
    }
  }
  return pose;
}

ClipBaker::Sketch ClipBaker::ReadSketch(const XmlElement& element) const {
  Sketch sketch;
  if (element.Has("like")) {
    const auto model = std::ranges::find(m_sketches, element.Get<std::string>("like"), &Sketch::name);
    if (model == m_sketches.end()) element.Fail("there is no such clip before this one");
    // Brings the keys along too, so the clip's own keys are appended and must come later in time.
    sketch = *model;
  }
  sketch.name = element.Get<std::string>("name");
  sketch.length = element.Get("length", sketch.length);
  sketch.loops = element.Get("loop", sketch.loops);

  Pose base;
  LayNamedPoses(element, base);
  auto& keys = sketch.keys;
  for (const XmlElement& key : element.Children()) keys.emplace_back(key.Get<float>("at"), ReadPose(key, base));
  if (element.Get("mirrored", false)) {
    // The second half repeats the first with sides swapped: keys at 0 and 0.25 gain 0.5 and 0.75.
    // The loop runs over a copy because emplace_back may move the keys.
    for (const Key& key : std::vector(keys)) keys.emplace_back(key.at + 0.5f, Mirrored(key.pose));
  }
  if (element.Get("flipped", false)) {
    for (Key& key : keys) key.pose = Mirrored(key.pose);
  }

  // Equal times are refused too, since FlowingSlope divides by their difference. In a loop a key
  // at 1 would meet the copy of one at 0.
  const bool ordered = std::ranges::adjacent_find(keys, std::greater_equal(), &Key::at) == keys.end();
  if (keys.empty() || !ordered || keys.front().at < 0 || keys.back().at > 1 || (sketch.loops && keys.back().at == 1)) {
    element.Fail("a clip needs keys that rise from 0 to 1; a loop returns to its first key by itself");
  }
  if (sketch.length <= 0 || sketch.length > kLongestClip) element.Fail("the length is out of range");
  return sketch;
}

// The angles of a left bone are written as if it were the right one, so the two merely trade places.
ClipBaker::Pose ClipBaker::Mirrored(const Pose& pose) const {
  Pose mirrored;
  for (const auto& [slot, value] : pose) {
    if (slot >= MoveSlot()) {
      mirrored[slot] = slot == MoveSlot() ? value * kMirrorMove : value;
    } else if (const Rig::Bone& bone = m_rig.Bones()[slot]; bone.side == Side::Middle) {
      mirrored[slot] = value * kMirrorTurn;
    } else {
      const std::string twin = bone.alias.substr(0, bone.alias.size() - 1) + (bone.side == Side::Left ? "R" : "L");
      // A bone without a twin keeps its own value.
      mirrored[m_rig.Find(twin).value_or(slot)] = value;
    }
  }
  return mirrored;
}

// How far above its place at rest the lowest foot is.
float ClipBaker::FootClearance(const std::vector<Quat>& turns) const {
  std::vector<Mat4> movements;  // of each bone, from rest to this pose
  std::optional<float> clearance;
  for (const Rig::Bone& bone : m_rig.Bones()) {
    const Quat turn = turns[movements.size()];
    // Turns the bone about its own resting place instead of the origin. Parents must come before
    // their children in the rig, for the next line looks up their movement.
    const Mat4 own = Compose(bone.position - turn * bone.position, turn, kOne);
    movements.push_back(bone.parent ? movements[*bone.parent] * own : own);
    const float rise = TransformPoint(movements.back(), bone.position).y - bone.position.y;
    if (bone.stands) clearance = std::min(clearance.value_or(kInfinity), rise);
  }
  return clearance.value_or(0);
}

ModelData::Clip ClipBaker::BakeClip(const Sketch& sketch) const {
  std::vector<Curve> curves;
  for (size_t slot = 0; slot <= PlantSlot(); ++slot) {
    // An unset planting counts as 1, so feet are planted unless a pose says otherwise.
    const Vec3 unset = slot == PlantSlot() ? kOne : kZero;
    for (int axis = 0; axis < 3; ++axis) {
      std::vector<Curve::Key> keys;
      for (const auto& [at, pose] : sketch.keys)
        keys.push_back({at, (pose.contains(slot) ? pose.at(slot) : unset)[axis]});
      curves.push_back(FlowThrough(std::move(keys), sketch.loops));
    }
  }

  const auto& bones = m_rig.Bones();
  ModelData::Clip clip{sketch.name, sketch.length, sketch.loops};
  for (const Rig::Bone& bone : bones) clip.tracks.emplace_back(bone.name, BoneProperty::Rotation);
  Track& rootPosition = clip.tracks.emplace_back(bones[0].name, BoneProperty::Position);

  // Rounding up gives at least one frame, as the length is above 0, and the last key falls on the
  // end: 0.25 seconds make 8 frames and 9 keys.
  const int frames = static_cast<int>(std::ceil(sketch.length * kFramesPerSecond));
  for (int frame = 0; frame <= frames; ++frame) {
    const float at = static_cast<float>(frame) / frames;
    const auto valueOf = [&](size_t slot) {
      return Vec3(curves[3 * slot].Evaluate(at), curves[3 * slot + 1].Evaluate(at), curves[3 * slot + 2].Evaluate(at));
    };
    std::vector<Quat> turns;
    for (size_t i = 0; i < bones.size(); ++i) {
      turns.push_back(FromEuler(valueOf(i) * (bones[i].side == Side::Left ? kMirrorTurn : kOne)));
      clip.tracks[i].keys.emplace_back(at * sketch.length, PackRotation(m_rig.LocalRotation(bones[i], turns[i])));
    }
    // Lowers the root by the clearance times the planting: 0.1 at 0.5 gives 0.05. The clearance is
    // measured without the move offset, so that offset still shifts planted feet.
    const Vec3 offset = valueOf(MoveSlot()) + kDown * FootClearance(turns) * valueOf(PlantSlot()).y;
    rootPosition.keys.emplace_back(at * sketch.length, Vec4(bones[0].position + offset, 0));
  }
  // The root keeps all its keys: the last of them is what gives the clip its length.
  for (size_t i = 0; i < bones.size(); ++i) DropNeedlessKeys(clip.tracks[i]);
  return clip;
}

ModelData ClipBaker::Bake() const {
  ModelData model{.nodes = m_rig.Nodes()};
  for (const Sketch& sketch : m_sketches) model.clips.push_back(BakeClip(sketch));
  return model;
}

}  // namespace kelm
