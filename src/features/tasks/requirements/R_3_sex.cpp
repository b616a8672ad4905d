// An accept requirement. The player's sex.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_3_sex : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_3_sex, 3);

// The enum's numeric value is compared with id_1, so no value stands for either sex: 0 matches
// only a sex numbered 0.
bool R_3_sex::CanGet(TaskComplex& tc) { return static_cast<int>(GameData::playerProperty()->sex()) == tc.id_1; }

}  // namespace kelm
