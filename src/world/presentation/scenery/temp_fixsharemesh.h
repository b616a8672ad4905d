// For authors: repairs the meshes and the names of an imported tree.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Mesh;

class temp_fixsharemesh : public Component {
 public:
  // Swaps each mesh below for the one of `replacemeshs` that has its name without colons.
  void Replace() const;
  // Names each node below after its mesh.
  void FixNames() const;

  List<Ptr<Mesh>> replacemeshs;
};

}  // namespace kelm
