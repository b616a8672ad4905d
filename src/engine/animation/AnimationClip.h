// A named movement of some bones.
#pragma once

#include <vector>

#include "engine/animation/Track.h"
#include "engine/scene/Asset.h"

namespace kelm {

class XmlElement;

class AnimationClip : public Asset {
 public:
  AnimationClip(std::string name, float length, bool loops, std::vector<Track> tracks = {});

  // A clip written by hand. Keys are "seconds x y z"; the bone "." is the animator's own node.
  //
  //   <clip name="wave" length="1" loop="true">
  //     <track bone="arm" rotation="0 0 0 0, 0.5 0 0 40, 1 0 0 0" position="..." scale="..."/>
  //   </clip>
  static Ptr<AnimationClip> Read(const XmlElement& element);

  float Length() const { return m_length; }  // seconds, above zero
  bool Loops() const { return m_loops; }
  const std::vector<Track>& Tracks() const { return m_tracks; }
  // The moment shown after that many plays: a loop wraps, any other clip holds its ends.
  float TimeAt(double normalizedTime) const;

 private:
  float m_length;
  bool m_loops;
  std::vector<Track> m_tracks;
};

}  // namespace kelm
