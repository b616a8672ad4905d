// The module id that a request's header carries.
#pragma once

#include "protocol/Forward.h"

namespace kelm::NetCmdModuleMap {

EMODULE_ID ToModuleId(ClientToServerCmd command);

}  // namespace kelm::NetCmdModuleMap
