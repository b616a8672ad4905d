/*
 * Holds back repeats of the listed commands by comparing the clock with each gate's nextTime,
 * which send moves forward and send_cb resets.
 */
#include "net/NetX.h"

#include "engine/scene/Clock.h"

namespace kelm {

bool NetX_cmd::canSend() const { return Clock::RealTime() >= nextTime; }

// A c_mapmove sent at 10.0 seconds shuts its gate until 12.0.
void NetX_cmd::send() { nextTime = Clock::RealTime() + timeout; }

void NetX_cmd::send_cb() { nextTime = 0; }

NetX_cmd* NetX::getcmd(ClientToServerCmd c) {
  // Nearly 28 hours, so in practice send_cb is what opens this gate.
  constexpr double kUntilAnswered = 99999;
  static NetX_cmd gates[] = {
      {c_rocker_move, 0.2}, {c_escort_getinfo, 2}, {c_mapmove, 2}, {c_npcaction, 2}, {c_mapchange, kUntilAnswered},
  };
  for (NetX_cmd& gate : gates) {
    if (gate.cmd == c) return &gate;
  }
  return nullptr;
}

bool NetX::canSend(ClientToServerCmd c) {
  const NetX_cmd* gate = getcmd(c);
  return !gate || gate->canSend();
}

void NetX::send(ClientToServerCmd c) {
  if (NetX_cmd* gate = getcmd(c)) gate->send();
}

void NetX::send_cb(ClientToServerCmd c) {
  if (NetX_cmd* gate = getcmd(c)) gate->send_cb();
}

}  // namespace kelm
