/*
 * Describes itself with blanks: an empty icon, description and name, and 0 for both type and
 * quality.
 */
#include "features/equipment/LockedBagItem.h"

namespace kelm {

std::string LockedBagItem::icon() const { return {}; }
std::string LockedBagItem::desc() const { return {}; }
std::string LockedBagItem::name() const { return {}; }
int LockedBagItem::type() const { return {}; }
int LockedBagItem::Quality() const { return {}; }

}  // namespace kelm
