// An accept requirement. With 0, the player has no guild; with 1, he has one; any other value never holds.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_11_guild : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_11_guild, 11);

bool R_11_guild::CanGet(TaskComplex& tc) {
  const bool inGuild = GameData::playerProperty()->unionID() != 0;
  if (tc.id_1 == 0) return !inGuild;
  return tc.id_1 == 1 && inGuild;
}

}  // namespace kelm
