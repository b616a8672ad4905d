#include "hud/maps/GuildCombatSign.h"

namespace kelm {

void GuildCombatSign::Init() {}

}  // namespace kelm
