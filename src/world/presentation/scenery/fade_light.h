// The lighting of the character shader that has a light of its own. It shines along the node's forward axis.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class Material;

class fade_light : public Component {
 public:
  // Lights a figure by the scene's light, if there is one.
  static void execActor(const Ref<Node>& actor);
  void exchange(const Ptr<Material>& material) const;
  // Lights every material of the scene that has the shader.
  void refresh();

  List<Ptr<Material>> materials;
  Color direction_color;
  float Intensity = 0;
  Color Ambient_color;
  float Ambient_Intensity = 0;

 private:
  void OnStarted() override;
};

}  // namespace kelm
