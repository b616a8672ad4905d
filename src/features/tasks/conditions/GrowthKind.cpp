/*
 * Turns a tap on the tracker into either a window or a route, both taken from param1_3.
 */
#include "features/tasks/conditions/GrowthKind.h"

#include "config/quests/TaskComplex.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

void GrowthKind::OpenWindow(TaskComplex& tc) {
  if (transMap(levMapId(), mapDuplicateMsgid)) openUI(tc.param1_3, true);
}

// Without an NPC the tap does nothing.
void GrowthKind::RouteToNpc(TaskComplex& tc) {
  if (tc.param1_3 != 0) MapFindCross::Inst().StartNpc(tc.param1_3, tc.fly(), mapDuplicateMsgid);
}

}  // namespace kelm
