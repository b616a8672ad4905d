// The 32 layers that cameras and rays select nodes by.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelm::Layer {

inline constexpr int kCount = 32;

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr int kMinimap = 12;
inline constexpr int kGround = 13;
inline constexpr int kObstacle = 14;
inline constexpr int kScenery = 15;  // Props: in the way of walkers and of the camera, not walls.
inline constexpr int kSceneLabel = 21;
inline constexpr int kGlow = 22;
inline constexpr int kUIGlow = 24;
inline constexpr int kUITop = 28;
inline constexpr int kUIActor = 30;
inline constexpr int kActor = 31;

inline constexpr uint32_t kEverything = ~0u;

constexpr uint32_t Mask(int layer) { return 1u << (layer & (kCount - 1)); }

// Takes a layer's name ("UI", "minimap") or its number.
std::optional<int> Named(std::string_view name);

}  // namespace kelm::Layer
