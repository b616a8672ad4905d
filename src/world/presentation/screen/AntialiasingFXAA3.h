// Smooths edges with a quad in front of each camera. The game leaves it off.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class Camera;
class Material;

class AntialiasingFXAA3 {
 public:
  // Gives the cameras their quads, or takes them away. The first call loads the shader.
  static void check();
  static void checkcamera(const Ref<Camera>& camera);

  static inline bool AntiEnable = false;

 private:
  static inline bool bLoadShader = false;
  static inline Ptr<Material> materialFXAAIII;
};

}  // namespace kelm
