// The poll set. Whatever a handler does to it in the middle of a poll is safe.
#pragma once

#include "base/List.h"
#include "net/transport/EventData.h"

namespace kelm {

class NetModule {
 public:
  // A socket enters while it connects, polled for nothing.
  void AddConnectingSock(const Ptr<EventData>& data);
  void ModEvent(EventData& data, EventFlag flag);
  // Takes the socket out and closes it.
  void DelEvent(EventData& data);
  void Shutdown();

  // Finishes connects, then reads, then writes: what handlers send leaves in the same poll.
  void Loop();

  int SocketCount() const { return m_event_map.Count(); }

 private:
  void HandleConnecting();
  void HandleIO();

  List<Ptr<EventData>> m_event_map;
};

}  // namespace kelm
