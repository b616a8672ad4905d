/*
 * Fits an orthographic camera to the screen when it is shown and at each update, so a resized
 * window is followed.
 */
#include "engine/toolkit/InterfaceCamera.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/Anchor.h"

namespace kelm {
namespace {

// The camera stands in the middle of its range, so that a screen point converts to z = 0.
constexpr float kHalfDepthRange = 5000;
constexpr float kDrawingOrder = 10;

}  // namespace

COMPONENT(InterfaceCamera, Camera);

InterfaceCamera::InterfaceCamera() {
  orthographic = true;
  nearClip = -kHalfDepthRange;
  farClip = kHalfDepthRange;
  depth = kDrawingOrder;
  clearFlags = ClearFlags::Depth;
  cullingMask = Layer::Mask(Layer::kUI);
}

Rect InterfaceCamera::ScreenExtents() {
  // At least one pixel each way, as both are divisors below.
  const Vec2 pixels(glm::max(Screen::Size(), 1));
  // Each side grows only when the screen is longer that way: 1920 x 1080 gives 1280 x 720, and a
  // square screen 1280 x 1280.
  const Vec2 size{std::max(kDesignWidth, kDesignHeight * pixels.x / pixels.y),
                  std::max(kDesignHeight, kDesignWidth * pixels.y / pixels.x)};
  return AnchoredRect(size, Anchor::MiddleCenter);
}

void InterfaceCamera::OnShown() {
  Camera::OnShown();
  FitScreen();
}

void InterfaceCamera::Update() { FitScreen(); }

void InterfaceCamera::FitScreen() { orthographicSize = ScreenExtents().height / 2; }

}  // namespace kelm
