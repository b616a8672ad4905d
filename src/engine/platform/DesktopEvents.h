// Turns SDL's events into Input events and Application notices.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/platform/InputEvent.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace kelm {

class DesktopEvents {
 public:
  void Forward(const SDL_Event& event);
  // The desktop's events have all been read, for this frame.
  void Read();

 private:
  void ForwardFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);

  // The desktop's id of each finger that is down. The index is our finger id, so ids stay small and are used again.
  std::vector<std::optional<int64_t>> m_fingers;
  double m_readAt = -1;  // the real clock's time of the last reading
};

}  // namespace kelm
