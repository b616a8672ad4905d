#include "app/WindowShape.h"

#include <algorithm>

#include "base/Checked.h"
#include "engine/platform/Screen.h"

namespace kelm {
namespace {

constexpr double kAspect = 16.0 / 9;
constexpr glm::ivec2 kSmallest{854, 480};
// Resizing during the drag would pull the edge out of the player's hand.
constexpr float kSettleSeconds = 0.3f;

// The side that the player moved further is kept.
glm::ivec2 Reshape(glm::ivec2 size, glm::ivec2 before) {
  const bool keepWidth = std::abs(size.x - before.x) >= std::abs(size.y - before.y);
  const glm::ivec2 shaped =
      keepWidth ? glm::ivec2(size.x, RoundToInt(size.x / kAspect)) : glm::ivec2(RoundToInt(size.y * kAspect), size.y);
  return shaped.x < kSmallest.x || shaped.y < kSmallest.y ? kSmallest : shaped;
}

}  // namespace

WindowShape::WindowShape() : m_settled(Screen::Size()), m_seen(m_settled) {}

void WindowShape::Update(float seconds) {
  const glm::ivec2 size = Screen::Size();
  m_stillFor = size == m_seen ? m_stillFor + seconds : 0;
  m_seen = size;
  if (size == m_settled || m_stillFor < kSettleSeconds || Screen::IsFullScreen()) return;

  // Asked for once only: a tiling desktop may refuse.
  const glm::ivec2 shaped = Reshape(size, std::exchange(m_settled, size));
  if (shaped != size) Screen::Resize(shaped.x, shaped.y);
}

}  // namespace kelm
