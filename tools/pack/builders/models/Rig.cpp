/*
 * Reads a tree of bones into a flat list and turns that list into model nodes. The constructor
 * fills m_bones by recursion, with a bone ahead of its children, and the other methods only read
 * it. Places and axes stay in the model's space there; Nodes() makes them relative to the parent.
 */
#include "tools/pack/builders/models/Rig.h"

#include "base/Text.h"
#include "engine/scene/XmlElement.h"

namespace kelm {

std::string ForSide(std::string_view name, Side side) {
  return ReplaceAll(name, "{S}", side == Side::Left ? "L" : "R");
}

Rig::Rig(const XmlElement& description) {
  ReadBones(description, std::nullopt, Side::Middle);
  if (m_bones.empty() || m_bones.size() > Mesh::kMaxBones) description.Fail("a rig has 1 to {} bones", Mesh::kMaxBones);
}

void Rig::ReadBones(const XmlElement& holder, std::optional<size_t> parent, Side side) {
  for (const XmlElement& element : holder.Children()) {
    if (element.Name() == "pair") {
      ReadBones(element, parent, Side::Right);
      ReadBones(element, parent, Side::Left);
    } else if (element.Name() == "bone") {
      // A left bone has its x negated: "0.2 1 0" lands at -0.2 1 0. Its axes are taken as written,
      // not mirrored.
      Bone bone{.name = ForSide(element.Get<std::string>("name"), side),
                .alias = ForSide(element.Get<std::string>("as"), side),
                .parent = parent,
                .side = side,
                .position = element.Get<Vec3>("at") * Vec3(side == Side::Left ? -1 : 1, 1, 1),
                .axes = FromEuler(element.Get("axes", kZero)),
                .stands = element.Get("stands", false)};
      // Find returns the first match, so aliases must differ; inside a pair that calls for "{S}"
      // in the alias.
      if (Find(bone.alias)) element.Fail("there is already a bone \"{}\"", bone.alias);
      m_bones.push_back(std::move(bone));
      ReadBones(element, m_bones.size() - 1, side);
    }
  }
}

std::optional<size_t> Rig::Find(std::string_view alias) const {
  const auto found = std::ranges::find(m_bones, alias, &Bone::alias);
  return found == m_bones.end() ? std::nullopt : std::optional<size_t>(found - m_bones.begin());
}

Quat Rig::LocalRotation(const Bone& bone, Quat turn) const {
  const Quat parentAxes = bone.parent ? m_bones[*bone.parent].axes : kNoRotation;
  return Inverse(parentAxes) * turn * bone.axes;
}

std::vector<ModelData::Item> Rig::Nodes() const {
  std::vector<ModelData::Item> nodes;
  for (const Bone& bone : m_bones) {
    const Bone parent = bone.parent ? m_bones[*bone.parent] : Bone();
    // The difference is in the model's axes, so it is turned back into the parent's.
    const Vec3 offset = Inverse(parent.axes) * (bone.position - parent.position);
    nodes.emplace_back(bone.name, bone.parent, offset, LocalRotation(bone, kNoRotation));
  }
  return nodes;
}

}  // namespace kelm
