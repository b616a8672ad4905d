/*
 * Gives the guild errands their tracker text, map name and NPC sign, and sends a tap through the
 * base's route to the NPC. param1_3 serves the route, the map and the sign alike.
 */
#include "features/tasks/conditions/GuildErrandKind.h"

#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"

namespace kelm {

namespace {

constexpr int kAtTheNpc = 3;  // the sign of an NPC who offers the task

}  // namespace

void GuildErrandKind::Dotracker(TaskComplex& tc) { RouteToNpc(tc); }

// Only the target amount is put in; no name is looked up.
std::string GuildErrandKind::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = s;
  return replacev(text, tc.finValue_2);
}

std::string GuildErrandKind::mapName(const TaskComplex& tc) { return _mapbynpc(tc.param1_3); }

void GuildErrandKind::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = tc.param1_3;
  status = kAtTheNpc;
}

}  // namespace kelm
