#include "net/transport/NetModule.h"

#include "net/transport/NetHandle.h"
#include "net/transport/NetSession.h"

namespace kelm {

void NetModule::AddConnectingSock(const Ptr<EventData>& data) {
  data->m_socket_flag = SocketFlag::SOCKET_CONNECT;
  m_event_map.Add(data);
}

void NetModule::ModEvent(EventData& data, EventFlag flag) { data.m_event_flag = flag; }

void NetModule::DelEvent(EventData& data) {
  // A walk in progress still holds the record; with these flags it passes it by.
  data.m_event_flag = EVENT_NULL;
  data.m_socket_flag = SocketFlag::SOCKET_NULL;
  data.m_connecting = Socket();
  if (data.m_session) data.m_session->Release();
  m_event_map.Remove(&data);
}

void NetModule::Shutdown() {
  for (const auto& data : m_event_map) DelEvent(*data);
}

void NetModule::Loop() {
  HandleConnecting();
  HandleIO();
}

void NetModule::HandleConnecting() {
  for (const auto& data : m_event_map) {
    if (data->m_socket_flag != SocketFlag::SOCKET_CONNECT) continue;
    try {
      if (data->m_connecting.IsWritable()) ModEvent(*data, EVENT_WRITE);
    } catch (const SocketError&) {
      data->m_handle->Error(*data);
    }
  }
}

// A socket is served whether or not it has news, because frames that were held back are still waiting for their turn.
void NetModule::HandleIO() {
  for (const auto& data : m_event_map) {
    if (data->m_event_flag & EVENT_READ) data->m_handle->Readable(*data);
  }
  for (const auto& data : m_event_map) {
    if (data->m_event_flag & EVENT_WRITE) data->m_handle->Writeable(*data);
  }
}

}  // namespace kelm
