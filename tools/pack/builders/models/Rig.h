// A skeleton, as a .rig file describes it. Places and turns are given in the model's axes, at rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/ModelData.h"

namespace kelm {

class XmlElement;

// What stands inside <pair> is made twice: as written for the right side, and mirrored for the left.
enum class Side { Middle, Right, Left };

// Puts "R" or "L" in the place of "{S}".
std::string ForSide(std::string_view name, Side side);

class Rig {
 public:
  struct Bone {
    std::string name;
    std::string alias;  // the short name that poses and models use
    std::optional<size_t> parent;
    Side side = Side::Middle;
    Vec3 position;
    Quat axes;
    bool stands = false;  // the lowest of these is kept on the ground
  };

  Rig() = default;
  explicit Rig(const XmlElement& description);

  // Parents come before their children.
  const std::vector<Bone>& Bones() const { return m_bones; }
  std::optional<size_t> Find(std::string_view alias) const;

  // The rotation, relative to its parent, of a bone that is turned by `turn` about the model's axes.
  Quat LocalRotation(const Bone& bone, Quat turn) const;
  // One node for each bone, in the same order.
  std::vector<ModelData::Item> Nodes() const;

 private:
  void ReadBones(const XmlElement& holder, std::optional<size_t> parent, Side side);

  std::vector<Bone> m_bones;
};

}  // namespace kelm
