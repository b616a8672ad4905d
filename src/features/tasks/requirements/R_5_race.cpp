// An accept requirement. The race of the player's birth row.
#include "config/lookups/ConfigMgrEx.h"
#include "config/quests/TaskComplex.h"
#include "config/tables/Role.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_5_race : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_5_race, 5);

// Race is not read from the player: profession and sex together pick the birth row, and its race
// must equal id_1. A pair without a birth row fails the requirement, whatever id_1 is.
bool R_5_race::CanGet(TaskComplex& tc) {
  const auto& player = *GameData::playerProperty();
  const auto born = ConfigMgrEx::GetBornConfig(static_cast<int>(player.prof()), static_cast<int>(player.sex()));
  return born && born->race == tc.id_1;
}

}  // namespace kelm
