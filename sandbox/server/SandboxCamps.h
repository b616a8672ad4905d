// What the sandbox keeps of a role's camp tasks, one of each per role (`Playing().State<CampDeal>()`): the cards on
// the captains' table and the crowns in the chest, and the role's urgent intelligence.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "protocol/Missions.h"

namespace kelm {

struct CampDeal {
  List<CMissionTrack> cards;
  int crowns = 0;
  int deals = 0;
  uint32_t drawn = 0;  // the dynamic id of the card taken, while it is
  int drawnQuality = 0;
  int handedIn = 0;  // the camp tasks handed in, when the deal last looked
};

struct CampIntelligence {
  int quality = 1;
  int handedIn = 0;
  uint32_t carried = 0;  // the dynamic id of the intelligence task, while it is held
};

}  // namespace kelm
