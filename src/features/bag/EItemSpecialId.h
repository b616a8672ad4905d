// The item ids that stand for the player's currencies and experience, below BagMgr::NoIDMax.
#pragma once

namespace kelm {

enum class EItemSpecialId { Money = 1, MoneyBind, Ingot, IngotBind, Exp, IngotSum };

}  // namespace kelm
