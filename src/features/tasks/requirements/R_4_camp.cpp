// An accept requirement. The player's camp.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_4_camp : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_4_camp, 4);

// Equality is the whole test, so a row names one camp. With id_1 2, a player whose campID is 1 is
// refused.
bool R_4_camp::CanGet(TaskComplex& tc) { return static_cast<int>(GameData::playerProperty()->campID()) == tc.id_1; }

}  // namespace kelm
