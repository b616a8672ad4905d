// Brings a desktop window back to 16:9, and to at least 854 by 480, after the player has resized it.
#pragma once

#include <glm/vec2.hpp>

namespace kelm {

class WindowShape {
 public:
  WindowShape();

  void Update(float seconds);

 private:
  glm::ivec2 m_settled;  // The size that was last dealt with.
  glm::ivec2 m_seen;
  float m_stillFor = 0;
};

}  // namespace kelm
