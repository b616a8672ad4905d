/*
 * Refuses every request for a route: each start method returns false, and no map data is built.
 */
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

MapFindCross& MapFindCross::Inst() {
  // Created on first use and never deleted, so the reference stays valid during static destruction
  // too.
  static auto* const instance = new MapFindCross;
  return *instance;
}
bool MapFindCross::Start(int, Vec3, enumMapFindCrossType, int, float, bool, enumCallModule, int) { return false; }
bool MapFindCross::StartMapBorn(int, int, int) { return false; }
bool MapFindCross::StartMonster(int, enumMapFindCrossType, int, int) { return false; }
bool MapFindCross::StartActor(uint64_t) { return false; }
bool MapFindCross::StartNpc(int, int, int) { return false; }
void MapFindCross::InitMapData() {}
bool MapFindCross::StartMap(int, Vec3, enumCallModule, int, int) { return false; }

// A zero estimate never exceeds a real cost; A* then orders nodes by cost so far alone.
int MapFindCross::_h(const Anode&, const Anode&) { return 0; }
bool MapFindCross::canMoveTo(const Anode&) { return true; }
void MapFindCross::addNear(AStar&, const Ref<Anode>&) {}
void MapFindCross::tryStopAndClear(float, float) {}

}  // namespace kelm
