/*
 * Turns a clip element into tracks of timed keys and maps play counts to moments within the clip.
 * Read makes one track for each attribute that a track element has, through ReadTrack, which
 * checks the key order and sends rotations through AddTurn. Malformed input is reported through
 * the element's Fail.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/scene/XmlElement.h"

namespace kelm {
namespace {

constexpr float kShortestClip = 0.001f;
constexpr float kDegreesPerKey = 20;
constexpr float kMostKeysPerTurn = 200;

// Rotations blend the short way round, so a wide turn is taken in small steps.
void AddTurn(Track& track, Track::Key from, Track::Key to) {
  const float degrees = Distance(Vec3(from.value), Vec3(to.value));
  // From 0 to 90 degrees, 90 / 20 is rounded up to 5 steps of 18 degrees. Above 4000 degrees the
  // cap makes the steps wider than 20.
  const int steps = static_cast<int>(Clamp(std::ceil(degrees / kDegreesPerKey), 1, kMostKeysPerTurn));
  // Starts at 1 because the key at the beginning of the turn was already added by the call before.
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    track.keys.emplace_back(Lerp(from.time, to.time, t), PackRotation(FromEuler(Lerp(from.value, to.value, t))));
  }
}

Track ReadTrack(const XmlElement& element, std::string_view attribute, BoneProperty property) {
  Track track{element.Get<std::string>("bone"), property};
  std::optional<Track::Key> previous;
  for (const Vec4& numbers : element.Get<List<Vec4>>(attribute)) {
    const Track::Key key{numbers.x, {numbers.y, numbers.z, numbers.w, 0}};
    // Two keys at the same time are refused as well.
    if (previous && key.time <= previous->time) element.Fail("the keys of \"{}\" are out of order", attribute);
    if (property == BoneProperty::Rotation) {
      // The first key is passed as both ends: no distance, hence one step, which adds the key
      // itself. Later turns start from the angles as written, not from the packed rotation.
      AddTurn(track, previous.value_or(key), key);
    } else {
      track.keys.push_back(key);
    }
    previous = key;
  }
  if (track.keys.empty()) element.Fail("\"{}\" has no keys", attribute);
  track.rest = track.keys.front().value;
  return track;
}

}  // namespace

// A length of zero or less is raised to the shortest one, which keeps Length above zero.
AnimationClip::AnimationClip(std::string name, float length, bool loops, std::vector<Track> tracks)
    : m_length(std::max(length, kShortestClip)), m_loops(loops), m_tracks(std::move(tracks)) {
  SetName(std::move(name));
}

Ptr<AnimationClip> AnimationClip::Read(const XmlElement& element) {
  element.AllowOnly("name length loop");
  std::vector<Track> tracks;
  for (const XmlElement& track : element.Children()) {
    track.AllowOnly("bone position rotation scale");
    if (track.Has("position")) tracks.push_back(ReadTrack(track, "position", BoneProperty::Position));
    if (track.Has("rotation")) tracks.push_back(ReadTrack(track, "rotation", BoneProperty::Rotation));
    if (track.Has("scale")) tracks.push_back(ReadTrack(track, "scale", BoneProperty::Scale));
  }
  return New<AnimationClip>(element.Get<std::string>("name"), element.Get<float>("length"), element.Get("loop", false),
                            std::move(tracks));
}

float AnimationClip::TimeAt(double normalizedTime) const {
  // After 2.25 plays a loop is at 0.25 of its length and any other clip at its end. A loop at
  // exactly 1 is back at 0.
  const double share = m_loops ? normalizedTime - std::floor(normalizedTime) : Clamp(normalizedTime, 0, 1);
  return static_cast<float>(share) * m_length;
}

}  // namespace kelm
