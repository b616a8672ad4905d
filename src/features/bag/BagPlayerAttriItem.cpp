#include "features/bag/BagPlayerAttriItem.h"

#include <limits>

#include "features/bag/EItemSpecialId.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

std::string BagPlayerAttriItem::name() const { return UIUtility::GetNameBySpecialID(static_cast<EItemSpecialId>(ID)); }

int BagPlayerAttriItem::OverLap() const { return std::numeric_limits<int>::max(); }

}  // namespace kelm
