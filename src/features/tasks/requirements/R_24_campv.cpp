// An accept requirement. Camp prestige of at least the id.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_24_campv : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_24_campv, 24);

bool R_24_campv::CanGet(TaskComplex& tc) {
  return static_cast<int32_t>(GameData::playerProperty()->GetAttr(PlayerAttr::P_CAMP_PRESTIGE)) >= tc.id_1;
}

}  // namespace kelm
