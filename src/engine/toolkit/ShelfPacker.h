// Hands out places in an atlas, filling it row by row.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace kelm {

class ShelfPacker {
 public:
  explicit ShelfPacker(glm::ivec2 room) : m_room(room) {}

  // The lowest corner of a free place of that size; nothing when the atlas is full.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  int UsedHeight() const { return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  glm::ivec2 m_room;
  std::vector<Shelf> m_shelves;
};

}  // namespace kelm
