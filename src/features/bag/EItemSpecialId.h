// The item ids that stand for currencies.
#pragma once

namespace kelm {

enum class EItemSpecialId { Money = 1, MoneyBind, Ingot, IngotBind };

}  // namespace kelm
