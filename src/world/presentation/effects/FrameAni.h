// A flip-book: shows one picture after another as its renderer's main texture.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;
class Texture;

class FrameAni : public Component {
 public:
  List<Ptr<Texture>> frames;
  float speed = 0;  // Frames a second.

 private:
  void OnStarted() override;
  void Update() override;

  Ptr<Material> mat;
  float curf = 0;
};

}  // namespace kelm
