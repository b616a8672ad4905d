/*
 * Drops all listeners at shut-down, as the bus itself is never destroyed.
 */
#include "core/events/GameEvent.h"

namespace kelm {

bool GameEvent::UnInit() {
  RemoveAllListeners();
  return true;
}

}  // namespace kelm
