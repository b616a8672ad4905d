// Where the client logs in: the row LoginIndex of the address table, unless the command line has named a server.
#pragma once

#include <cstdint>
#include <string>

#include "config/Row.h"

namespace kelm {

struct LoginIpConfig;

namespace GlobalSettings {

Row<LoginIpConfig> loginConfig();
std::string LoginServerIP();
uint16_t LoginServerPort();

}  // namespace GlobalSettings
}  // namespace kelm
