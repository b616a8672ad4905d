// Draws many-layered terrain in two passes on a phone that has too few texture units for one.
#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"

namespace kelm {

class Node;
class Shader;

class TerShaderSelector {
 public:
  // Until this has run, checkShader changes nothing.
  static void init();
  // 0 if the phone does not tell.
  static int get_tex_units();
  // Looks at the first child of `terrain`.
  static void checkShader(const Ref<Node>& terrain);

  static inline Ptr<Shader> terrain6TwoPass;
  static inline Ptr<Shader> terrain8TwoPass;
  static inline int textureUnits = -1;
};

}  // namespace kelm
