// The camera of the interface: the origin is the centre of the screen, y is up, and smaller z is nearer.
//
// The design area is always wholly in view. A screen of another shape shows more along one axis.
#pragma once

#include "engine/render/Camera.h"

namespace kelm {

class InterfaceCamera : public Camera {
 public:
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 720;

  // Draws the interface layer over the scene, from z = -5000 to 5000.
  InterfaceCamera();

  // What the screen shows now, around the origin.
  static Rect ScreenExtents();

 protected:
  void OnShown() override;
  void Update() override;

 private:
  void FitScreen();
};

}  // namespace kelm
