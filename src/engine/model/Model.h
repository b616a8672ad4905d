// A template read from a ".glb" file: its nodes, with renderers on those that have meshes, and its clips.
//
// "path#name" gives the mesh of the node of that name, or else the clip. The extras of the file's scene may hold
// template XML (see Template.h), which adds components to the nodes.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/model/ModelData.h"
#include "engine/scene/Template.h"

namespace kelm {

class TriangleTree;

class Model : public Template {
 public:
  Model(ModelData data, const std::string& fileName);

  // A box that cannot be overlooked, which Assets::Load gives for a missing or broken model.
  static Ptr<Model> Placeholder();

  const List<Ptr<AnimationClip>>& Clips() const { return m_clips; }
  Ptr<Asset> FindPart(std::string_view name) const override;

 private:
  List<Ptr<AnimationClip>> m_clips;
  // Read with the file, so that its colliders need not build them.
  std::vector<std::shared_ptr<TriangleTree>> m_searchTrees;
};

}  // namespace kelm
