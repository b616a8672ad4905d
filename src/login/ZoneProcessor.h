// The connection to a zone server, which names the game server's gate. The client opens none itself.
#pragma once

#include "core/IModule.h"
#include "core/ISingleton.h"
#include "net/transport/NetTypes.h"

namespace kelm {

class Connection;

class ZoneProcessor : public ISingleton<ZoneProcessor>, public IModule {
 public:
  bool Init() override;

  void CloseServer();

 private:
  void OnClosedServer(Connection& connection, SessionCloseFlag flag);
};

}  // namespace kelm
