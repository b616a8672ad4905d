// An accept requirement. The player's profession.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_2_prof : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_2_prof, 2);

// The requirement passes only on an exact match: with id_1 3, a profession whose numeric value is
// 3 passes and 2 does not.
bool R_2_prof::CanGet(TaskComplex& tc) { return static_cast<int>(GameData::playerProperty()->prof()) == tc.id_1; }

}  // namespace kelm
