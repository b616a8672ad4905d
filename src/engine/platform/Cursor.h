// The mouse pointer's picture.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>

namespace kelm::Cursor {

// Four bytes a pixel, the bottom row first as in a texture. The hot spot counts from the upper left corner.
void SetPicture(std::span<const uint8_t> rgba, glm::ivec2 size, glm::ivec2 hotSpot = {0, 0});
void UseSystemPicture();
bool HasPicture();

void SetVisible(bool visible);
bool IsVisible();

}  // namespace kelm::Cursor
