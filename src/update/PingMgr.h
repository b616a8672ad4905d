// Finds out whether the internet can be reached, with one echo.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kelm {

enum class PingState { PingIng, CanNotConnectServer, PingOK };

class PingMgr : public Component {
 public:
  // Answers within about two seconds. A probe that still runs is dropped.
  void CheckResServerNetWorkReady(Delegate<void(bool reachable)> pingRetn);
  std::string GetCurrentNormalIP() const;

  std::string host = "1.1.1.1";
  PingState m_PingResServerState = PingState::PingIng;

 private:
  Routine Probe();

  Delegate<void(bool)> m_pingRetn;
};

}  // namespace kelm
