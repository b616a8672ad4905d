/*
 * Places each box on the lowest shelf that still has room for it, or opens a new shelf above the
 * last; places are never taken back.
 */
#include "engine/toolkit/ShelfPacker.h"

namespace kelm {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
  if (size.x > m_room.x) return std::nullopt;

  Shelf* tightest = nullptr;
  for (Shelf& shelf : m_shelves) {
    const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= m_room.x;
    // Of shelves 16 and 32 high, a box 10 high takes the 16.
    if (fits && (!tightest || shelf.height < tightest->height)) tightest = &shelf;
  }
  if (!tightest) {
    if (UsedHeight() + size.y > m_room.y) return std::nullopt;
    tightest = &m_shelves.emplace_back(Shelf{UsedHeight(), size.y, 0});
  }

  const glm::ivec2 place{tightest->usedWidth, tightest->y};
  tightest->usedWidth += size.x;
  return place;
}

}  // namespace kelm
