// Training at the guild: the server counts, the tracker shows the target, and a tap routes to the NPC who offers it.
#include "base/Format.h"
#include "config/quests/TaskComplex.h"
#include "features/tasks/TaskStatic.h"
#include "features/tasks/conditions/GrowthKind.h"

namespace kelm {

class C_15101_unionjingxiu : public GrowthKind {
 public:
  void Dotracker(TaskComplex& tc) override;
  std::string uvc(const std::string& s, const TaskComplex& tc) override;
  std::string mapName(const TaskComplex& tc) override;
  void npcSign(const TaskComplex& tc, int& npcid, int& status) override;
};

TASK_CONDITION(C_15101_unionjingxiu, 15101);

void C_15101_unionjingxiu::Dotracker(TaskComplex& tc) { RouteToNpc(tc); }

std::string C_15101_unionjingxiu::uvc(const std::string& s, const TaskComplex& tc) {
  std::string text = s;
  return replacev(text, tc.finValue_2);
}

std::string C_15101_unionjingxiu::mapName(const TaskComplex& tc) { return _mapbynpc(tc.param1_3); }

void C_15101_unionjingxiu::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = tc.param1_3;
  status = 3;
}

}  // namespace kelm
