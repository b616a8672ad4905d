/*
 * Answers most questions about such an amount with fixed values, empty texts included, while the
 * name is looked up from the ID.
 */
#include "features/bag/BagPlayerAttriItem.h"

#include <limits>

#include "features/bag/EItemSpecialId.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

std::string BagPlayerAttriItem::name() const { return UIUtility::GetNameBySpecialID(static_cast<EItemSpecialId>(ID)); }

std::string BagPlayerAttriItem::icon() const { return {}; }
std::string BagPlayerAttriItem::desc() const { return {}; }
int BagPlayerAttriItem::type() const { return kType; }
// No amount is too large for one cell, so a list need not split it into stacks.
int BagPlayerAttriItem::OverLap() const { return std::numeric_limits<int>::max(); }
int BagPlayerAttriItem::Quality() const { return 1; }
int BagPlayerAttriItem::giveCostType() const { return 1; }

}  // namespace kelm
