/*
 * Remembers whether the pointer has its own picture and is visible, and passes both on to SDL only
 * when the window is on a desktop. The remembered state changes either way, so HasPicture and
 * IsVisible answer the same without a desktop.
 */
#include "engine/platform/Cursor.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/platform/HostWindow.h"

namespace kelm::Cursor {
namespace {

constexpr size_t kBytesPerPixel = 4;

std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> desktopCursor(nullptr, SDL_FreeCursor);
bool hasPicture = false;
bool isVisible = true;

void ShowOnDesktop(std::span<const uint8_t> rgba, glm::ivec2 size, glm::ivec2 hotSpot) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!picture) return;
  const size_t rowBytes = size.x * kBytesPerPixel;
  for (int row = 0; row < size.y; ++row) {
    auto* target = static_cast<uint8_t*>(picture->pixels) + row * picture->pitch;
    // Turns the picture over, since SDL wants the top row first: with three rows, target row 0
    // takes source row 2. The target advances by the pitch, which may be wider than a row's
    // pixels.
    std::memcpy(target, &rgba[(size.y - 1 - row) * rowBytes], rowBytes);
  }
  desktopCursor.reset(
      SDL_CreateColorCursor(picture.get(), std::clamp(hotSpot.x, 0, size.x - 1), std::clamp(hotSpot.y, 0, size.y - 1)));
  SDL_SetCursor(desktopCursor.get());
}

}  // namespace

void SetPicture(std::span<const uint8_t> rgba, glm::ivec2 size, glm::ivec2 hotSpot) {
  // The row copies rely on this check: a picture of 2 by 2 must bring exactly 16 bytes.
  if (size.x <= 0 || size.y <= 0 || rgba.size() != kBytesPerPixel * size.x * size.y) {
    throw std::invalid_argument("the cursor's pixels do not match its size");
  }
  hasPicture = true;
  if (HostWindow::OnDesktop()) ShowOnDesktop(rgba, size, hotSpot);
}

void UseSystemPicture() {
  hasPicture = false;
  desktopCursor.reset();  // freeing the cursor in use brings back the usual one
}

bool HasPicture() { return hasPicture; }

void SetVisible(bool visible) {
  isVisible = visible;
  if (HostWindow::OnDesktop()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool IsVisible() { return isVisible; }

}  // namespace kelm::Cursor
