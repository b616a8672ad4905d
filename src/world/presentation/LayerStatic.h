// The layers of the world, and how to tell the scene camera from the others.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Layer.h"

namespace kelm {

class Camera;

namespace LayerStatic {

inline constexpr int layerActor = Layer::kActor;
inline constexpr int layerActorUI = Layer::kUIActor;
inline constexpr int UI = Layer::kUI;
inline constexpr int UI2 = Layer::kUITop;
inline constexpr int NoShow = 11;
inline constexpr int minimap = Layer::kMinimap;
inline constexpr int collider = Layer::kGround;
inline constexpr int layer12 = 12;
inline constexpr int text_inscene = Layer::kSceneLabel;
inline constexpr int DepthLayer = 23;
inline constexpr int EquipGlow = Layer::kGlow;
inline constexpr int EquipGlowUI = Layer::kUIGlow;
inline constexpr int waterLayer = 26;
inline constexpr int kShadowQuads = 27;

// A scene camera is one that draws the actors.
bool isSceneCam(const Ref<Camera>& camera);
Ref<Camera> findSceneCam();

}  // namespace LayerStatic
}  // namespace kelm
