// Drains the colour from the scene.
#pragma once


namespace kelm {

class ae_blackwhite {
 public:
  static void enter(float lerpTime);
  static void exit(float lerpTime);
};

}  // namespace kelm
