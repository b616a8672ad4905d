// The players' professions.
#pragma once

namespace kelm {

enum class RoleVocation { None, Warrior, Master, Assassin, Shooter, Minister, Count };

}  // namespace kelm
