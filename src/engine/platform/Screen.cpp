/*
 * Answers for the drawing surface by asking the current window, or from fixed answers and a
 * remembered size while there is none. The window is looked up anew on each call, so its opening
 * or closing needs no notice here.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/platform/HostWindow.h"

namespace kelm::Screen {
namespace {

// Starts as the default window size; Resize changes it only while there is no window.
glm::ivec2 sizeWithoutWindow = WindowOptions{}.size;

}  // namespace

int Width() { return Size().x; }
int Height() { return Size().y; }

glm::ivec2 Size() {
  const HostWindow* window = HostWindow::Current();
  return window ? window->PixelSize() : sizeWithoutWindow;
}

float PixelDensity() {
  const HostWindow* window = HostWindow::Current();
  return window ? window->PixelDensity() : 1;
}

glm::ivec2 DisplaySize() {
  const HostWindow* window = HostWindow::Current();
  // Without a window, the monitor counts as being just as large as the surface.
  return window ? window->DisplaySize() : sizeWithoutWindow;
}

bool HasGraphics() {
  const HostWindow* window = HostWindow::Current();
  return window && window->Mode() != DisplayMode::Headless;
}

void Resize(int width, int height) {
  // Neither side falls below one pixel: Resize(0, 720) asks for 1x720.
  const glm::ivec2 size{std::max(width, 1), std::max(height, 1)};
  if (HostWindow* window = HostWindow::Current()) {
    window->Resize(size);
  } else {
    sizeWithoutWindow = size;
  }
}

bool IsFullScreen() {
  const HostWindow* window = HostWindow::Current();
  return window && window->IsFullScreen();
}

void SetFullScreen(bool fullScreen) {
  if (HostWindow* window = HostWindow::Current()) window->SetFullScreen(fullScreen);
}

void KeepAwake(bool awake) {
  if (HostWindow* window = HostWindow::OnDesktop()) window->KeepAwake(awake);
}

}  // namespace kelm::Screen
