/*
 * Sends an echo to the host and reports through a callback whether it was done in time. A new
 * check stops one still running, whose callback is then not called.
 */
#include "update/PingMgr.h"

#include "core/Log.h"
#include "engine/platform/EchoProbe.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(PingMgr, Component, FIELDS(host));

constexpr float kPollSeconds = 0.1f;
constexpr int kPolls = 22;

void PingMgr::CheckResServerNetWorkReady(Delegate<void(bool)> pingRetn) {
  m_pingRetn = std::move(pingRetn);
  StopAllRoutines();
  StartRoutine(Probe());
}

std::string PingMgr::GetCurrentNormalIP() const { return host; }

Routine PingMgr::Probe() {
  m_PingResServerState = PingState::PingIng;
  const EchoProbe echo(GetCurrentNormalIP());
  // 22 polls of 0.1 seconds limit the wait to about 2.2 seconds; a finished echo ends it sooner.
  for (int poll = 0; poll < kPolls && !echo.IsDone(); ++poll) co_await WaitSeconds(kPollSeconds);
  if (!echo.IsDone()) {
    Log::Info("No connection: {0}", echo.Milliseconds());
    m_PingResServerState = PingState::CanNotConnectServer;
    co_return m_pingRetn(false);
  }
  co_await WaitFrame();
  m_PingResServerState = PingState::PingOK;
  m_pingRetn(true);
  Log::Info("Connected");
}

}  // namespace kelm
