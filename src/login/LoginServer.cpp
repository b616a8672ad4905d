/*
 * Supplies the login server's address, from a chosen host if there is one, else from the
 * configured row at LoginIndex.
 */
#include "login/LoginServer.h"

#include "base/Format.h"
#include "core/GlobalSettings.h"
#include "login/wwwLoad.h"

namespace kelm {

Row<LoginIpConfig> GlobalSettings::loginConfig() {
  const Row<LoginIpConfig> row = wwwLoad::Addresses().GetData(LoginIndex);
  if (row && row->des.empty()) row->des = Format("{0}:{1}", row->ip, row->port);
  return row;
}

// Host and port both test chosenLoginHost, so they come from the same source. Without a chosen
// host the row must exist, which is why LoginProcessor reads both under Guarded.
std::string GlobalSettings::LoginServerIP() { return chosenLoginHost.empty() ? loginConfig()->ip : chosenLoginHost; }

uint16_t GlobalSettings::LoginServerPort() {
  return chosenLoginHost.empty() ? static_cast<uint16_t>(loginConfig()->port) : chosenLoginPort;
}

}  // namespace kelm
