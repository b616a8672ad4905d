/*
 * Sorts an animation controller's clips by type and picks what to play next. SetControl rebuilds
 * both indexes; m_Names keeps the clips in the controller's order for GetNext and checkPlay, while
 * m_StateNames groups the same names by type for GetRandom.
 */
#include "world/actors/StateNames.h"

#include "base/Text.h"
#include "core/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Random.h"

namespace kelm {
namespace {

// A number is two or three characters that begin with a zero.
std::string TypeOf(const std::string& clip) {
  // "idle01" and "idle012" both give "idle", but "idle12" stays whole, since neither place holds a
  // zero.
  for (const size_t digits : {2, 3}) {
    if (clip.size() > digits && clip[clip.size() - digits] == '0') return clip.substr(0, clip.size() - digits);
  }
  return clip;
}

}  // namespace

void StateNames::SetControl(const Ptr<AnimatorController>& controller) {
  Reset();
  if (!controller) {
    Log::Error("a model has an animator but no controller");
    return;
  }
  for (const Ptr<AnimationClip>& clip : controller->Clips()) {
    const std::string name(Trim(clip->Name()));
    m_Names.Add(name);
    m_StateNames.GetOrAdd(TypeOf(name)).Add(name);
  }
  if (!HasData()) Log::Error("An animation controller without animation data");
}

void StateNames::Reset() {
  m_StateNames.Clear();
  m_Names.Clear();
}

bool StateNames::HasData() const { return !m_Names.IsEmpty(); }
bool StateNames::HasType(const std::string& type) const { return m_StateNames.Contains(type); }
List<std::string> StateNames::GetTypes() const { return m_StateNames.Keys(); }

std::string StateNames::GetNext(const std::string& playName) const {
  const int next = m_Names.IndexOf(playName) + 1;
  // With four clips, the third is followed by the first.
  return m_Names.GetOr(next < m_Names.Count() - 1 ? next : 0);
}

std::string StateNames::GetRandom(const std::string& type) const {
  if (!HasType(type)) {
    Log::Error("{0} try to play unfind animation {1}", "StateNames", type);
    return {};
  }
  // Not empty, since SetControl makes a type only to add a clip to it.
  const List<std::string>& clips = m_StateNames[type];
  return clips[Random::Range(0, clips.Count())];
}

// Tries a single cut: "run12" becomes "run1" if that is a clip. On failure playName stays as it
// was.
bool StateNames::checkPlay(std::string& playName) const {
  if (m_Names.Contains(playName)) return true;
  if (playName.empty() || !m_Names.Contains(playName.substr(0, playName.size() - 1))) return false;
  playName.pop_back();
  return true;
}

}  // namespace kelm
