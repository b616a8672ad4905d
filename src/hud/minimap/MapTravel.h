// How the map windows send the player somewhere: what runs by itself ends, and a target on another map is first
// confirmed.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Math.h"

namespace kelm {

enum class enumMapFindCrossType;

struct MapTarget {
  int mapId = 0;
  Vec3 pos = kZero;
  enumMapFindCrossType kind;
  int targetId = 0;
};

namespace MapTravel {

// Ends the route, the quest and the automatic fight that were running.
void StopAutomatic();
// Sets off at once.
void Go(const MapTarget& target);
// Sets off at once on the player's map. Elsewhere it asks first, naming `place`; on OK `onLeaving` closes whatever
// shows the map and answers whether to go.
void GoOrAsk(const MapTarget& target, const std::string& place, Delegate<bool()> onLeaving);

}  // namespace MapTravel
}  // namespace kelm
