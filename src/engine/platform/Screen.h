// The surface that the client draws on, as game code sees it. Sizes are real pixels, also on a high-density display.
#pragma once

#include <glm/vec2.hpp>

namespace kelm::Screen {

// 1280x720 until a window is opened.
int Width();
int Height();
glm::ivec2 Size();
float PixelDensity();      // pixels per desktop point: 2 on a typical high-density display
glm::ivec2 DisplaySize();  // the whole monitor

// Whether an OpenGL ES 3 context is current on the main thread. Its framebuffer 0 is the screen.
bool HasGraphics();

// A real window follows within a few frames, if the desktop lets it; the others at once.
void Resize(int width, int height);
bool IsFullScreen();
void SetFullScreen(bool fullScreen);
void KeepAwake(bool awake);

}  // namespace kelm::Screen
