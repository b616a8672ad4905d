/*
 * Joins the poll set to the two handlers. Connect chooses an address, starts the connect and
 * registers a record served by m_link_handle, which passes it to m_linked_handle once the
 * connection stands. Send queues bytes in the session and then sets what its record is polled for.
 * The rest of the work happens in Loop.
 */
#include "net/transport/NetFrame.h"

#include "base/Text.h"
#include "core/Log.h"
#include "engine/scene/Random.h"
#include "net/transport/IPv6SupportMidleware.h"
#include "net/transport/IpAddress.h"
#include "net/transport/NetCallback.h"
#include "net/transport/NetPack.h"
#include "net/transport/NetSession.h"

namespace kelm {
namespace {

std::optional<IpAddress> ChooseAddress(const std::string& text) {
  // A literal address skips the name service but may be rewritten for an IPv6-only network. That
  // yields text, so it is parsed again.
  if (IpAddress::Parse(text)) return IpAddress::Parse(IPv6SupportMidleware::getIPType(text));

  const List<IpAddress> addresses = IpAddress::Resolve(ReplaceAll(text, "http://", ""));
  if (addresses.IsEmpty()) return std::nullopt;
  // A name with several addresses gets one drawn at random, so a second attempt may go elsewhere.
  const IpAddress drawn = addresses[Random::Range(0, addresses.Count())];
  Log::Info("ip={0}", drawn.ToString());
  return drawn;
}

Socket TryConnect(const std::string& text, uint16_t port) {
  std::string reason = "no such host";
  try {
    if (const auto address = ChooseAddress(text)) return Socket::BeginConnect(*address, port);
  } catch (const SocketError& error) {
    reason = error.what();
  }
  Log::Info("connect addr({0}:{1}) failed err:{2}", text, port, reason);
  return {};
}

}  // namespace

// The handlers keep references to m_module, and m_link_handle one to m_linked_handle, so they work
// only while this object stays in place.
NetFrame::NetFrame(NetCallback& callback)
    : m_callback(callback), m_linked_handle(m_module, callback), m_link_handle(m_module, callback, m_linked_handle) {}

Ref<EventData> NetFrame::Connect(const std::string& ipAddr, uint16_t port, NetConnectType flag) {
  Socket socket = TryConnect(ipAddr, port);
  if (!socket.IsOpen()) {
    m_callback.OnConnect(nullptr, flag);
    return nullptr;
  }
  const auto data = New<EventData>();
  data->m_flag = flag;
  data->m_handle = &m_link_handle;
  data->m_connecting = std::move(socket);
  m_module.AddConnectingSock(data);
  return data.Get();
}

void NetFrame::Abandon(EventData& connecting) { m_module.DelEvent(connecting); }

bool NetFrame::Send(NetSession& session, std::string_view bytes) {
  // IsWorking has to be checked before GetEventData is used, because a released session has no
  // record.
  if (bytes.size() > MAX_NET_PACK_LENGTH || !session.IsWorking() || !session.Send(bytes)) return false;
  // Small sends can stay queued below the session's threshold. Polling for writing lets the next
  // write pass flush them.
  m_module.ModEvent(*session.GetEventData(), session.IsSendBufferEmpty() ? EVENT_READ : EVENT_RANDW);
  return true;
}

void NetFrame::Close(NetSession& session) { session.Shutdown(); }

void NetFrame::Loop() { m_module.Loop(); }

void NetFrame::Shutdown() { m_module.Shutdown(); }

}  // namespace kelm
