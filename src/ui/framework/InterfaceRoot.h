// What has to exist before anything of the interface is shown: its camera and the input mask. Both outlive scenes.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Camera;

namespace InterfaceRoot {

// Makes them, unless they are there already.
void Create();
Ref<Camera> GetCamera();

}  // namespace InterfaceRoot

// Who lies in front of whom, as z. Every window has one step to itself, towards the viewer.
namespace InterfaceDepth {

inline constexpr float kStep = -100;
inline constexpr float kScreens = 0;  // The scene's own screen; the others follow step by step.
// The rumour strip: news for the scene's own screen, which every other window covers.
inline constexpr float kNews = kStep / 2;
inline constexpr float kPopups = -1000;
inline constexpr float kOverlays = -2500;
inline constexpr float kAlert = -4200;  // In front of the loading screen, which may stand anywhere behind it.
// The slow game's question, which answers itself when left: in front of the notices, behind an alert.
inline constexpr float kQuestion = kAlert - kStep / 2;
inline constexpr float kMessage = -4400;
inline constexpr float kMask = -4600;

}  // namespace InterfaceDepth
}  // namespace kelm
