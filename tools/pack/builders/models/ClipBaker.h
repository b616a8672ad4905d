// Turns the poses and keys of a .rig file into clips.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/builders/models/Rig.h"

namespace kelm {

class ClipBaker {
 public:
  explicit ClipBaker(const XmlElement& description);

  // The skeleton with all its clips.
  ModelData Bake() const;

 private:
  // Degrees for each bone, then the root's offset, then how firmly the feet are planted. What is unset is at rest.
  using Pose = std::map<size_t, Vec3>;

  struct Key {
    float at = 0;  // a share of the clip's length
    Pose pose;
  };

  struct Sketch {
    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Key> keys;
  };

  size_t MoveSlot() const { return m_rig.Bones().size(); }
  size_t PlantSlot() const { return MoveSlot() + 1; }

  void LayNamedPoses(const XmlElement& element, Pose& pose) const;
  Pose ReadPose(const XmlElement& element, Pose pose) const;
  Sketch ReadSketch(const XmlElement& element) const;
  Pose Mirrored(const Pose& pose) const;
  ModelData::Clip BakeClip(const Sketch& sketch) const;
  float FootClearance(const std::vector<Quat>& turns) const;

  Rig m_rig;
  std::map<std::string, Pose> m_poses;
  std::vector<Sketch> m_sketches;
};

}  // namespace kelm
