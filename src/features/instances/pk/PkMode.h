// Which other players a player is willing to fight.
#pragma once

namespace kelm {

enum class PkMode { None, Camp, Union, Kill, GoodAndEvil, Peace };

}  // namespace kelm
