// The maps as a player meets them, for the tests of the maps and for the journeys.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class MiniMap;
class Node;

namespace MapScreens {

// The main screen's minimap: the one that is shown, or else a new one in the main screen's map corner.
Ref<MiniMap> ShowMiniMap();
// Where the minimap's camera looks down, in the scene.
Vec3 MiniMapCentre();
// Opens the map window on the current map and taps its picture at that scene position.
void TapBigMapAt(Vec3 scenePos);
// Opens the map window's world page and taps the map's place on it.
void TapWorldMap(int mapId);
// Picks the map on the world page, taps its big map at that scene position and agrees to the journey.
void TravelByWorldMap(int mapId, Vec3 scenePos);

}  // namespace MapScreens
}  // namespace kelm
