// For authors: a series of poses, to be seen as ghosts that go from one colour to another.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class Mesh;

class onion_gizmos : public Component {
 public:
  struct meshtodraw {
    Ptr<Mesh> mesh;
    Ref<Node> t;
  };

  void addmesh(const Ptr<Mesh>& mesh, const Ref<Node>& place);
  void clear();
  // From a camera's afterRender.
  void Draw() const;

  Color a{1, 0, 0, 0.1f};
  Color b{0, 1, 0, 0.6f};
  List<meshtodraw> meshs;
};

}  // namespace kelm
