// An accept requirement. Fight power of at least the third parameter.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_21_power : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_21_power, 21);

bool R_21_power::CanGet(TaskComplex& tc) {
  return static_cast<int32_t>(GameData::playerProperty()->GetAttr(PlayerAttr::P_FIGHT_POWER)) >= tc.param3_5;
}

}  // namespace kelm
