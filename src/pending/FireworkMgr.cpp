/*
 * Gives an empty string as the firework text.
 */
#include "features/chat/FireworkMgr.h"

namespace kelm {

std::string FireworkMgr::GetFireworkContent() const { return {}; }

}  // namespace kelm
