// An accept requirement. Gold of at least the third parameter.
#include "config/quests/TaskComplex.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/trade/TradeRules.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

class R_22_gold : public TaskType {
 public:
  bool CanGet(TaskComplex& tc) override;
};

TASK_REQUIREMENT(R_22_gold, 22);

bool R_22_gold::CanGet(TaskComplex& tc) { return TradeRules::Holds(PlayerAttr::P_GOLD, tc.param3_5); }

}  // namespace kelm
